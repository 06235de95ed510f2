8	.rept 3
	.irp r, %eax, %ebx
	pushl \r
	.endr
	.endr
	.irpc c, 123
	.byte \c
	.endr
	.rep 0
	nop
	.endr
