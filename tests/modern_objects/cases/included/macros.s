# Included by include.s: a macro it uses after the include, code and data.
	.macro	load reg, value
	movl	$\value, %\reg
	.endm
	.text
part:
	load	eax, 7
	jmp	.Lback
	.data
	.long	part
