mov 	DWORD [%ebx$ret],	eax
 

@@@@ messages

@@@@ console

@@@@ status 0
