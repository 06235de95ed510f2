3	.file	"sample.c"
	.text
	.p2align 4
	.def	_printf;	.scl	3;	.type	32;	.endef
_printf:
	pushl	%ebx
	subl	$24, %esp
	movl	$1, (%esp)
	leal	36(%esp), %ebx
	call	*__imp____acrt_iob_func
	movl	32(%esp), %edx
	movl	%ebx, 8(%esp)
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
	call	___mingw_vfprintf
	addl	$24, %esp
	popl	%ebx
	ret
	.p2align 4
	.globl	_scale
	.def	_scale;	.scl	2;	.type	32;	.endef
_scale:
	flds	12(%esp)
	fmull	4(%esp)
	fadds	LC0
	ret
	.p2align 4
	.globl	_mul64
	.def	_mul64;	.scl	2;	.type	32;	.endef
_mul64:
	pushl	%ebp
	pushl	%edi
	pushl	%esi
	pushl	%ebx
	movl	28(%esp), %ebx
	movl	24(%esp), %eax
	movl	20(%esp), %ecx
	movl	32(%esp), %edx
	imull	%ebx, %eax
	imull	%ecx, %edx
	movl	%eax, %esi
	movl	%ebx, %eax
	addl	%edx, %esi
	mull	%ecx
	movl	%edx, %ebx
	movl	%eax, %ecx
	addl	%esi, %ebx
	movl	%eax, %esi
	movl	%ebx, %edx
	movl	%ebx, %edi
	andl	$1073741823, %esi
	shrdl	$30, %edx, %eax
	sarl	$31, %edi
	andl	$1073741823, %eax
	movl	%edi, %ebp
	andl	$-6, %edi
	addl	%eax, %esi
	movl	%ebx, %eax
	andl	$11, %ebp
	shrl	$28, %eax
	addl	%eax, %esi
	movl	$613566757, %eax
	addl	%ebp, %esi
	mull	%esi
	movl	%esi, %eax
	subl	%edx, %eax
	shrl	%eax
	addl	%eax, %edx
	shrl	$2, %edx
	leal	0(,%edx,8), %eax
	subl	%edx, %eax
	movl	%ebx, %edx
	popl	%ebx
	subl	%eax, %esi
	movl	%ecx, %eax
	addl	%edi, %esi
	movl	%esi, %edi
	sarl	$31, %edi
	subl	%esi, %eax
	popl	%esi
	sbbl	%edi, %edx
	movl	$-1227133513, %edi
	imull	$-1227133513, %edx, %ecx
	imull	$1840700269, %eax, %edx
	addl	%edx, %ecx
	mull	%edi
	popl	%edi
	popl	%ebp
	addl	%ecx, %edx
	ret
	.p2align 4
	.globl	_sum
	.def	_sum;	.scl	2;	.type	32;	.endef
_sum:
	pushl	%ebx
	movl	12(%esp), %edx
	testl	%edx, %edx
	jle	L10
	movl	8(%esp), %eax
	leal	(%eax,%edx,4), %ebx
	xorl	%edx, %edx
	.p2align 4,,10
	.p2align 3
L9:
	movl	(%eax), %ecx
	addl	$4, %eax
	leal	(%edx,%ecx,4), %edx
	cmpl	%ebx, %eax
	jne	L9
	movl	%edx, %eax
	popl	%ebx
	ret
	.p2align 4,,10
	.p2align 3
L10:
	xorl	%edx, %edx
	popl	%ebx
	movl	%edx, %eax
	ret
	.p2align 4
	.globl	_pick
	.def	_pick;	.scl	2;	.type	32;	.endef
_pick:
	movl	4(%esp), %edx
	movl	$-1, %eax
	cmpl	$5, %edx
	ja	L13
	movl	_CSWTCH.15(,%edx,4), %eax
L13:
	ret
	.p2align 4
	.globl	_fill
	.def	_fill;	.scl	2;	.type	32;	.endef
_fill:
	pushl	%ebx
	movl	12(%esp), %ebx
	testl	%ebx, %ebx
	jle	L16
	movl	8(%esp), %edx
	xorl	%eax, %eax
	.p2align 4,,10
	.p2align 3
L18:
	movl	%eax, %ecx
	movl	%eax, (%edx)
	addl	$12, %edx
	negl	%ecx
	movw	%ax, -4(%edx)
	movl	%ecx, -8(%edx)
	movl	%eax, %ecx
	addl	$1, %eax
	andl	$127, %ecx
	movb	%cl, -2(%edx)
	cmpl	%eax, %ebx
	jne	L18
L16:
	popl	%ebx
	ret
	.p2align 4
	.globl	_shifts
	.def	_shifts;	.scl	2;	.type	32;	.endef
_shifts:
	pushl	%ebx
	movl	8(%esp), %edx
	movl	$32, %ecx
	movl	12(%esp), %ebx
	movl	%edx, %eax
	subl	%ebx, %ecx
	shrl	%cl, %eax
	movl	%ebx, %ecx
	popl	%ebx
	xorl	$-559038737, %eax
	sall	%cl, %edx
	orl	%edx, %eax
	ret
	.def	___main;	.scl	2;	.type	32;	.endef
	.section .rdata,"dr"
LC3:
	.ascii "Hello, world! %d %s %f\12\0"
LC4:
	.ascii "%lld %u\12\0"
	.section	.text.startup,"x"
	.p2align 4
	.globl	_main
	.def	_main;	.scl	2;	.type	32;	.endef
_main:
	pushl	%ebp
	movl	%esp, %ebp
	pushl	%edi
	pushl	%esi
	pushl	%ebx
	andl	$-16, %esp
	subl	$96, %esp
	movl	8(%ebp), %ebx
	call	___main
	leal	48(%esp), %eax
	movl	$4, 4(%esp)
	movl	%eax, (%esp)
	call	_fill
	xorl	%edx, %edx
	xorl	%eax, %eax
	.p2align 4,,10
	.p2align 3
L24:
	movl	_table(,%eax,4), %ecx
	addl	$1, %eax
	leal	(%edx,%ecx,4), %edx
	cmpl	$8, %eax
	jne	L24
	movl	$-1, %esi
	cmpl	$5, %ebx
	ja	L25
	movl	_CSWTCH.15(,%ebx,4), %esi
L25:
	movl	12(%ebp), %eax
	addl	%edx, %esi
	addl	_counter, %esi
	movl	%esi, _counter
	movl	(%eax), %eax
	movl	$_buffer, (%esp)
	movl	%eax, 4(%esp)
	call	_strcpy
	flds	LC2
	movl	%ebx, %eax
	andl	$3, %eax
	fstpl	12(%esp)
	movl	_names(,%eax,4), %eax
	movl	%esi, 4(%esp)
	movl	%eax, 8(%esp)
	movl	$LC3, (%esp)
	call	_printf
	movl	%ebx, %eax
	leal	0(,%ebx,8), %edx
	movl	$LC4, (%esp)
	shrl	$29, %eax
	xorl	$-559038737, %eax
	orl	%edx, %eax
	movl	%eax, 12(%esp)
	movl	%ebx, %eax
	cltd
	imull	$-539222987, %edx, %eax
	leal	(%eax,%ebx,2), %esi
	movl	$-539222987, %eax
	mull	%ebx
	movl	%edx, %ebx
	movl	%eax, %ecx
	addl	%esi, %ebx
	movl	%ecx, %edi
	movl	%ebx, %esi
	movl	%ebx, %edx
	andl	$1073741823, %edi
	sarl	$31, %esi
	movl	%esi, %eax
	andl	$-6, %esi
	andl	$11, %eax
	movl	%eax, 44(%esp)
	movl	%ecx, %eax
	shrdl	$30, %edx, %eax
	movl	%ebx, %edx
	andl	$1073741823, %eax
	shrl	$28, %edx
	addl	%eax, %edi
	movl	44(%esp), %eax
	addl	%edx, %edi
	addl	%eax, %edi
	movl	$613566757, %eax
	mull	%edi
	movl	%edi, %eax
	subl	%edx, %eax
	shrl	%eax
	addl	%eax, %edx
	shrl	$2, %edx
	leal	0(,%edx,8), %eax
	subl	%edx, %eax
	movl	%ebx, %edx
	subl	%eax, %edi
	movl	%ecx, %eax
	addl	%edi, %esi
	movl	%esi, %edi
	sarl	$31, %edi
	subl	%esi, %eax
	sbbl	%edi, %edx
	movl	$-1227133513, %edi
	imull	$-1227133513, %edx, %ecx
	imull	$1840700269, %eax, %edx
	addl	%edx, %ecx
	mull	%edi
	addl	%ecx, %edx
	movl	%eax, 4(%esp)
	movl	%edx, 8(%esp)
	call	_printf
	xorl	%eax, %eax
	cmpl	$100, _counter
	setg	%al
	leal	-12(%ebp), %esp
	popl	%ebx
	popl	%esi
	popl	%edi
	popl	%ebp
	ret
	.section .rdata,"dr"
	.align 4
_CSWTCH.15:
	.long	10
	.long	20
	.long	33
	.long	47
	.long	51
	.long	68
	.globl	_names
LC5:
	.ascii "zero\0"
LC6:
	.ascii "one\11tab\0"
LC7:
	.ascii "two\12\0"
LC8:
	.ascii "quote\"s\0"
LC9:
	.ascii "back\\slash\0"
	.data
	.align 4
_names:
	.long	LC5
	.long	LC6
	.long	LC7
	.long	LC8
	.long	LC9
	.globl	_buffer
	.bss
	.align 32
_buffer:
	.space 256
	.data
	.align 32
_table:
	.long	1
	.long	2
	.long	3
	.long	5
	.long	8
	.long	13
	.long	21
	.long	34
	.globl	_counter
	.bss
	.align 4
_counter:
	.space 4
	.section .rdata,"dr"
	.align 4
LC0:
	.long	1069547520
	.align 4
LC2:
	.long	1075838976
	.ident	"GCC: (GNU) 12-win32"
	.def	___mingw_vfprintf;	.scl	2;	.type	32;	.endef
	.def	_strcpy;	.scl	2;	.type	32;	.endef
