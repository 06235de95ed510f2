4	.macro pair a, b=7, r:vararg
	.byte \a, \b
	.ifnb \r
	.byte \r
	.exitm
	.endif
l\@\():
	.endm
	pair 1
	pair b=2 a=3, 4, 5
	PAIR "6"
	.purgem pair
	.macro need x:req
	.long \x
	.endm
	need 1
