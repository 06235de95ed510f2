fadd 	 st1 st2 st3 st4 st5 st6 st7 st8[4+eax]
ret
 

@@@@ messages

@@@@ console
Too many arguments in line!

@@@@ status 0
