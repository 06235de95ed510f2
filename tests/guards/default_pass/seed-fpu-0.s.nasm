fld 	 st 1 
faddp 	st0,	 st1
fstp 	QWORD [-8+ebp]
fild 	QWORD [esp]
fxch 	 st3
 

@@@@ messages

@@@@ console

@@@@ status 0
