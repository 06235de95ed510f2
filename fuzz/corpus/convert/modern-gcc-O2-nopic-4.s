4	.file	"s.c"
	.text
	.p2align 4
	.weak	hook
	.type	hook, @function
hook:
.LFB0:
	.cfi_startproc
	movl	4(%esp), %eax
	addl	$1, %eax
	ret
	.cfi_endproc
.LFE0:
	.size	hook, .-hook
	.p2align 4
	.globl	wide
	.hidden	wide
	.type	wide, @function
wide:
.LFB1:
	.cfi_startproc
	pushl	%esi
	.cfi_def_cfa_offset 8
	.cfi_offset 6, -8
	pushl	%ebx
	.cfi_def_cfa_offset 12
	.cfi_offset 3, -12
	movl	16(%esp), %ebx
	movl	12(%esp), %ecx
	movl	20(%esp), %eax
	movl	24(%esp), %edx
	movl	%ebx, %esi
	imull	%eax, %esi
	imull	%ecx, %edx
	addl	%edx, %esi
	mull	%ecx
	shrdl	$7, %ebx, %ecx
	sarl	$7, %ebx
	addl	%esi, %edx
	addl	%ecx, %eax
	adcl	%ebx, %edx
	popl	%ebx
	.cfi_restore 3
	.cfi_def_cfa_offset 8
	popl	%esi
	.cfi_restore 6
	.cfi_def_cfa_offset 4
	ret
	.cfi_endproc
.LFE1:
	.size	wide, .-wide
	.p2align 4
	.globl	pick
	.type	pick, @function
pick:
.LFB3:
	.cfi_startproc
	movl	4(%esp), %edx
	movl	$-1, %eax
	cmpl	$5, %edx
	ja	.L5
	movl	CSWTCH.7(,%edx,4), %eax
.L5:
	ret
	.cfi_endproc
.LFE3:
	.size	pick, .-pick
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC1:
	.string	"%s %d %lld %f\n"
	.section	.text.startup,"ax",@progbits
	.p2align 4
	.globl	main
	.type	main, @function
main:
.LFB4:
	.cfi_startproc
	leal	4(%esp), %ecx
	.cfi_def_cfa 1, 0
	andl	$-16, %esp
	pushl	-4(%ecx)
	pushl	%ebp
	movl	%esp, %ebp
	.cfi_escape 0x10,0x5,0x2,0x75,0
	pushl	%edi
	pushl	%esi
	.cfi_escape 0x10,0x7,0x2,0x75,0x7c
	.cfi_escape 0x10,0x6,0x2,0x75,0x78
	orl	$-1, %esi
	pushl	%ebx
	pushl	%ecx
	.cfi_escape 0xf,0x3,0x75,0x70,0x6
	.cfi_escape 0x10,0x3,0x2,0x75,0x74
	subl	$24, %esp
	movl	4(%ecx), %eax
	movl	(%ecx), %ebx
	movl	%eax, -28(%ebp)
	movl	calls.0, %eax
	addl	%ebx, %eax
	movl	%eax, calls.0
	cmpl	$5, %ebx
	ja	.L9
	movl	CSWTCH.7(,%ebx,4), %esi
.L9:
	subl	$12, %esp
	movl	%ebx, %edi
	pushl	%eax
	sarl	$31, %edi
	call	hook
	movl	%ebx, -32(%ebp)
	fildl	-32(%ebp)
	leal	(%eax,%esi), %ecx
	movl	$1234567, %eax
	movl	%ebx, %esi
	imull	%ebx
	shrdl	$7, %edi, %esi
	sarl	$7, %edi
	movl	%ecx, counter
	fmuls	.LC0
	addl	%eax, %esi
	movl	$1431655766, %eax
	adcl	%edx, %edi
	imull	%ebx
	movl	%ebx, %eax
	addl	$3, %ecx
	sarl	$31, %eax
	movl	%edi, (%esp)
	fstpl	4(%esp)
	subl	%eax, %edx
	pushl	%esi
	leal	(%edx,%edx,2), %eax
	pushl	%ecx
	subl	%eax, %ebx
	pushl	names(,%ebx,4)
	pushl	$.LC1
	call	printf
	movl	-28(%ebp), %eax
	addl	$32, %esp
	movl	(%eax), %eax
	cmpb	$0, (%eax)
	sete	%al
	leal	-16(%ebp), %esp
	popl	%ecx
	.cfi_restore 1
	.cfi_def_cfa 1, 0
	movzbl	%al, %eax
	popl	%ebx
	.cfi_restore 3
	popl	%esi
	.cfi_restore 6
	popl	%edi
	.cfi_restore 7
	popl	%ebp
	.cfi_restore 5
	leal	-4(%ecx), %esp
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
.LFE4:
	.size	main, .-main
	.section	.rodata
	.align 4
	.type	CSWTCH.7, @object
	.size	CSWTCH.7, 24
CSWTCH.7:
	.long	10
	.long	22
	.long	37
	.long	41
	.long	55
	.long	68
	.local	calls.0
	.comm	calls.0,4,4
	.globl	counter
	.bss
	.align 4
	.type	counter, @object
	.size	counter, 4
counter:
	.zero	4
	.globl	names
	.section	.rodata.str1.1
.LC4:
	.string	"zero"
.LC5:
	.string	"one"
.LC6:
	.string	"two\tthree\n"
	.section	.rodata
	.align 4
	.type	names, @object
	.size	names, 12
names:
	.long	.LC4
	.long	.LC5
	.long	.LC6
	.section	.rodata.cst4,"aM",@progbits,4
	.align 4
.LC0:
	.long	1069547520
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
