_main:	; basic label
mov 	ebx,	eax
_main:	; basic label

_L2:	; basic label
:	; basic label
foo:bar
 

@@@@ messages

@@@@ console

@@@@ status 0
