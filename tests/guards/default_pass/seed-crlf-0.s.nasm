_main:	; basic label
mov 	ebx,	eax
ret
 

@@@@ messages

@@@@ console

@@@@ status 0
