8	.file	"w.c"
	.text
	.p2align 4
	.globl	_hook
	.def	_hook;	.scl	2;	.type	32;	.endef
_hook:
LFB0:
	.cfi_startproc
	movl	4(%esp), %eax
	addl	$1, %eax
	ret
	.cfi_endproc
LFE0:
	.p2align 4
	.globl	_wide
	.def	_wide;	.scl	2;	.type	32;	.endef
_wide:
LFB1:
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
LFE1:
	.p2align 4
	.globl	_pick
	.def	_pick;	.scl	2;	.type	32;	.endef
_pick:
LFB3:
	.cfi_startproc
	movl	4(%esp), %edx
	movl	$-1, %eax
	cmpl	$5, %edx
	ja	L5
	movl	_CSWTCH.7(,%edx,4), %eax
L5:
	ret
	.cfi_endproc
LFE3:
	.def	___main;	.scl	2;	.type	32;	.endef
	.section .rdata,"dr"
LC1:
	.ascii "%s %d %lld %f\12\0"
	.section	.text.startup,"x"
	.p2align 4
	.globl	_main
	.def	_main;	.scl	2;	.type	32;	.endef
_main:
LFB4:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	pushl	%edi
	pushl	%esi
	pushl	%ebx
	andl	$-16, %esp
	subl	$48, %esp
	.cfi_offset 7, -12
	.cfi_offset 6, -16
	.cfi_offset 3, -20
	movl	8(%ebp), %ebx
	call	___main
	movl	_calls.0, %eax
	orl	$-1, %edx
	addl	%ebx, %eax
	movl	%eax, _calls.0
	cmpl	$5, %ebx
	ja	L9
	movl	_CSWTCH.7(,%ebx,4), %edx
L9:
	leal	1(%eax,%edx), %ecx
	movl	$1234567, %eax
	movl	%ebx, %edi
	movl	%ebx, %esi
	imull	%ebx
	sarl	$31, %edi
	movl	%ebx, 44(%esp)
	fildl	44(%esp)
	shrdl	$7, %edi, %esi
	sarl	$7, %edi
	fmuls	LC0
	movl	%ecx, _counter
	movl	$LC1, (%esp)
	addl	%eax, %esi
	movl	$1431655766, %eax
	adcl	%edx, %edi
	imull	%ebx
	movl	%ebx, %eax
	addl	$3, %ecx
	sarl	$31, %eax
	movl	%esi, 12(%esp)
	movl	%edi, 16(%esp)
	subl	%eax, %edx
	movl	%ecx, 8(%esp)
	leal	(%edx,%edx,2), %eax
	fstpl	20(%esp)
	subl	%eax, %ebx
	movl	_names(,%ebx,4), %eax
	movl	%eax, 4(%esp)
	call	_printf
	movl	12(%ebp), %eax
	movl	(%eax), %eax
	cmpb	$0, (%eax)
	sete	%al
	leal	-12(%ebp), %esp
	popl	%ebx
	.cfi_restore 3
	movzbl	%al, %eax
	popl	%esi
	.cfi_restore 6
	popl	%edi
	.cfi_restore 7
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE4:
	.section .rdata,"dr"
	.align 4
_CSWTCH.7:
	.long	10
	.long	22
	.long	37
	.long	41
	.long	55
	.long	68
.lcomm _calls.0,4,4
	.globl	_counter
	.bss
	.align 4
_counter:
	.space 4
	.globl	_names
	.section .rdata,"dr"
LC4:
	.ascii "zero\0"
LC5:
	.ascii "one\0"
LC6:
	.ascii "two\11three\12\0"
	.align 4
_names:
	.long	LC4
	.long	LC5
	.long	LC6
	.align 4
LC0:
	.long	1069547520
	.ident	"GCC: (GNU) 12-win32"
	.def	_printf;	.scl	2;	.type	32;	.endef
