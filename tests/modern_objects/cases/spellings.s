# Spellings gas takes in hand-written code: fnstsw without its %ax, push and
# pop of memory without a letter, the 16-bit returns (66 prefix, also with a
# count), labels with blanks before their colon and .size without .type.
	.text
	.globl f
f :	movl .Ltable(,%eax,4), %eax
	jmp *%eax
	fnstsw
	fstsw
	push (%eax)
	pop 4(%eax)
	retw
	retw $4
	lretw
	lretw $8
	.data
.Ltable :
	.long f
.Lnext	:	.long .Ltable
	.globl v
v:	.long 1
	.size v, 4
