# Displacements and immediates that are differences of two labels: gas
# writes them in full (disp32, imm32, imm16) when it does not know the value
# as it reads the line (a label still to come, a relaxed jump or an alignment
# between the two), and by their value when it does (both before, in one run
# of fixed bytes, in this section or another).
	.text
	.globl f
f:
.La:	movl .Lb-.La(%eax), %eax
	addl $.Lb-.La, %eax
.Lb:	movl .Lb-.La(%eax), %eax
	addl $.Lb-.La, %ecx
	leal .Lfwd-.Lb(%ebx), %eax
	addl $.Lfwd-.La, %eax
	subl $-(.Lb-.Lfwd), %edx
	cmpw $.Lfwd-.La, %ax
	andw $(.Lfwd-.La), %bx
	pushl $.Lfwd-.La
	push $.Lfwd-.La
	imull $.Lfwd-.La, %eax, %ecx
	movb $.Lfwd-.La, %al
	movl $.Lfwd-.La, %ecx
	movl .Lfwd-.La(%esi,%edi,2), %eax
	movl .Lfwd-.La(,%edi,4), %eax
	jmp .Lc
	nop
.Lc:	addl $.Lc-.Lb, %eax
	movl .Lc-.Lb(%ebp), %eax
	.p2align 2
.Ld:	addl $.Ld-.Lc, %eax
	addl $.Ld-.Ld, %eax
1:	nop
2:	addl $2b-1b, %eax
	addl $3f-2b, %eax
	addl $.Le1-.Le0, %eax
	movl .Le1-.Le0(%eax), %eax
.Lfwd:	ret
	.data
.Le0:	.long 0
.Le1:
	.text
3:	addl $.Le1-.Le0, %eax
	movl .Le1-.Le0(%eax), %eax
	ret
