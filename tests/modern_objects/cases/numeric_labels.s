# Numeric local labels: "N:" defined many times, "Nb" and "Nf" naming the
# nearest definition before and after, in operands, data, .size and .set.
	.text
	.globl	f
	.type	f, @function
f:
1:	movl	$1b, %eax
2:
	jmp	1f
	call	1b
0: 1:	nop
	movl	1b+4, %ecx
	jne	01f		# octal: the label 1
	jmp	1b		# the same text as below, another label
1:	jmp	1b
	leal	2b(%eax), %edx
1:
	ret
	.size	f, 1b-f
	.set	y, 2b
	z = 1b
	.globl	y, z
	.data
x:	.long	1b - 0b, 1f - x, 0x1f, 0b101, 0b, 011f
1:	.long	0
9:	.long	9b, 1b
	.section .rodata
12345:	.long	12345b - ., 12345b
	.long	12345f
12345:
