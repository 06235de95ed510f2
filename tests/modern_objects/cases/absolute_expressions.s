# Alignments and fill sizes that gas takes as absolute expressions, and
# brackets that group as parentheses do.
	.text
	.globl f
	.type f, @function
f:	call .Lhere
.Lhere:	popl %ebx
	addl $_GLOBAL_OFFSET_TABLE_+[.-.Lhere], %ebx
	movl x@GOTOFF(%ebx), %eax
	movl [4*[2+1]](%ebx), %eax
	ret
	.align 1<<4
g:	nop
	.p2align (2+1), , 1<<3
	.byte 1
	.long [.-g]
	.data
x:	.byte 1
	.balign [1<<3], 0xee
	.fill 2, 1+1, 0x55
	.fill 1, 2*4, -1
	.long 3
