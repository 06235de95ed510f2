mov 	[ÿ%ebx],	[l %eax]
ÿþ:	; basic label
 ; .asc ii "ÿ"
 

@@@@ messages

@@@@ console

@@@@ status 0
