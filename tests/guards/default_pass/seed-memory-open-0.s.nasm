mov 	DWORD [eax+movl %ebx*ecx]
ret
 

@@@@ messages

@@@@ console

@@@@ status 0
