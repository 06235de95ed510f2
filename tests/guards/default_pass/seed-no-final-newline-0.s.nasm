mov 	ebx,	eax
 

@@@@ messages

@@@@ console

@@@@ status 0
