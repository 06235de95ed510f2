mov 	ebx,	eax


ret
ret
 ; / comment
 ; // comment
#APP
 

@@@@ messages

@@@@ console

@@@@ status 0
