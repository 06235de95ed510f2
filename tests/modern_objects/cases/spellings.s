# Spellings gas takes in hand-written code: fnstsw without its %ax, push and
# pop of memory without a letter, movzx and movsx with the source's letter
# (also movsb and movsw with a register to fill, beside the string moves),
# a base with a scale of 1 and no index ("(%esp,1)"),
# the 16-bit returns (66 prefix, also with a count), labels with blanks
# before their colon and .size without .type.
	.text
	.globl f
f :	movl .Ltable(,%eax,4), %eax
	jmp *%eax
	fnstsw
	fstsw
	push (%eax)
	pop 4(%eax)
	movzxb (%eax), %ecx
	movzxw (%eax), %ecx
	movsxb (%eax), %cx
	movsxw %ax, %edx
	movsb %al, %ax
	movsb (%eax), %eax
	movsw %ax, %eax
	movsw (%eax), %eax
	movzb %al, %ax
	movzb (%eax), %eax
	movzw %ax, %eax
	movsb
	movsw (%esi), %es:(%edi)
	movsb %ds:(%esi), %es:(%edi)
	movl (%esp,1), %ebx
	movl 4(%ebp, 1), %eax
	cmpss $5, (%esp,1), %xmm3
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
