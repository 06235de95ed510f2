3	.file	"sample.c"
	.text
	.def	_printf;	.scl	3;	.type	32;	.endef
_printf:
LFB8:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	pushl	%ebx
	subl	$36, %esp
	.cfi_offset 3, -12
	leal	12(%ebp), %eax
	movl	%eax, -16(%ebp)
	movl	-16(%ebp), %ebx
	movl	$1, (%esp)
	movl	__imp____acrt_iob_func, %eax
	call	*%eax
	movl	%ebx, 8(%esp)
	movl	8(%ebp), %edx
	movl	%edx, 4(%esp)
	movl	%eax, (%esp)
	call	___mingw_vfprintf
	movl	%eax, -12(%ebp)
	movl	-12(%ebp), %eax
	movl	-4(%ebp), %ebx
	leave
	.cfi_restore 5
	.cfi_restore 3
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE8:
	.globl	_counter
	.bss
	.align 4
_counter:
	.space 4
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
	.globl	_buffer
	.bss
	.align 32
_buffer:
	.space 256
	.globl	_names
	.section .rdata,"dr"
LC0:
	.ascii "zero\0"
LC1:
	.ascii "one\11tab\0"
LC2:
	.ascii "two\12\0"
LC3:
	.ascii "quote\"s\0"
LC4:
	.ascii "back\\slash\0"
	.data
	.align 4
_names:
	.long	LC0
	.long	LC1
	.long	LC2
	.long	LC3
	.long	LC4
	.text
	.globl	_scale
	.def	_scale;	.scl	2;	.type	32;	.endef
_scale:
LFB31:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	subl	$8, %esp
	movl	8(%ebp), %eax
	movl	%eax, -8(%ebp)
	movl	12(%ebp), %eax
	movl	%eax, -4(%ebp)
	flds	16(%ebp)
	fmull	-8(%ebp)
	fldl	LC5
	faddp	%st, %st(1)
	leave
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE31:
	.def	___divdi3;	.scl	2;	.type	32;	.endef
	.globl	_mul64
	.def	_mul64;	.scl	2;	.type	32;	.endef
_mul64:
LFB32:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	subl	$40, %esp
	movl	8(%ebp), %eax
	movl	%eax, -16(%ebp)
	movl	12(%ebp), %eax
	movl	%eax, -12(%ebp)
	movl	16(%ebp), %eax
	movl	%eax, -24(%ebp)
	movl	20(%ebp), %eax
	movl	%eax, -20(%ebp)
	movl	-12(%ebp), %eax
	imull	-24(%ebp), %eax
	movl	%eax, %edx
	movl	-20(%ebp), %eax
	imull	-16(%ebp), %eax
	leal	(%edx,%eax), %ecx
	movl	-24(%ebp), %eax
	mull	-16(%ebp)
	addl	%edx, %ecx
	movl	%ecx, %edx
	movl	$7, 8(%esp)
	movl	$0, 12(%esp)
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
	call	___divdi3
	leave
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE32:
	.globl	_sum
	.def	_sum;	.scl	2;	.type	32;	.endef
_sum:
LFB33:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	subl	$16, %esp
	movl	$0, -4(%ebp)
	movl	$0, -8(%ebp)
	jmp	L8
L9:
	movl	-8(%ebp), %eax
	leal	0(,%eax,4), %edx
	movl	8(%ebp), %eax
	addl	%edx, %eax
	movl	(%eax), %eax
	sall	$2, %eax
	addl	%eax, -4(%ebp)
	addl	$1, -8(%ebp)
L8:
	movl	-8(%ebp), %eax
	cmpl	12(%ebp), %eax
	jl	L9
	movl	-4(%ebp), %eax
	leave
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE33:
	.globl	_pick
	.def	_pick;	.scl	2;	.type	32;	.endef
_pick:
LFB34:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	cmpl	$5, 8(%ebp)
	ja	L12
	movl	8(%ebp), %eax
	sall	$2, %eax
	addl	$L14, %eax
	movl	(%eax), %eax
	jmp	*%eax
	.section .rdata,"dr"
	.align 4
L14:
	.long	L19
	.long	L18
	.long	L17
	.long	L16
	.long	L15
	.long	L13
	.text
L19:
	movl	$10, %eax
	jmp	L20
L18:
	movl	$20, %eax
	jmp	L20
L17:
	movl	$33, %eax
	jmp	L20
L16:
	movl	$47, %eax
	jmp	L20
L15:
	movl	$51, %eax
	jmp	L20
L13:
	movl	$68, %eax
	jmp	L20
L12:
	movl	$-1, %eax
L20:
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE34:
	.globl	_fill
	.def	_fill;	.scl	2;	.type	32;	.endef
_fill:
LFB35:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	subl	$16, %esp
	movl	$0, -4(%ebp)
	jmp	L22
L23:
	movl	-4(%ebp), %edx
	movl	%edx, %eax
	addl	%eax, %eax
	addl	%edx, %eax
	sall	$2, %eax
	movl	%eax, %edx
	movl	8(%ebp), %eax
	addl	%eax, %edx
	movl	-4(%ebp), %eax
	movl	%eax, (%edx)
	movl	-4(%ebp), %edx
	movl	%edx, %eax
	addl	%eax, %eax
	addl	%edx, %eax
	sall	$2, %eax
	movl	%eax, %edx
	movl	8(%ebp), %eax
	addl	%edx, %eax
	movl	-4(%ebp), %edx
	negl	%edx
	movl	%edx, 4(%eax)
	movl	-4(%ebp), %edx
	movl	%edx, %eax
	addl	%eax, %eax
	addl	%edx, %eax
	sall	$2, %eax
	movl	%eax, %edx
	movl	8(%ebp), %eax
	addl	%edx, %eax
	movl	-4(%ebp), %edx
	movw	%dx, 8(%eax)
	movl	-4(%ebp), %eax
	movl	%eax, %ecx
	movl	-4(%ebp), %edx
	movl	%edx, %eax
	addl	%eax, %eax
	addl	%edx, %eax
	sall	$2, %eax
	movl	%eax, %edx
	movl	8(%ebp), %eax
	addl	%edx, %eax
	andl	$127, %ecx
	movl	%ecx, %edx
	movb	%dl, 10(%eax)
	addl	$1, -4(%ebp)
L22:
	movl	-4(%ebp), %eax
	cmpl	12(%ebp), %eax
	jl	L23
	nop
	nop
	leave
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE35:
	.globl	_shifts
	.def	_shifts;	.scl	2;	.type	32;	.endef
_shifts:
LFB36:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	pushl	%ebx
	.cfi_offset 3, -12
	movl	12(%ebp), %eax
	movl	8(%ebp), %edx
	movl	%edx, %ebx
	movl	%eax, %ecx
	sall	%cl, %ebx
	movl	$32, %eax
	subl	12(%ebp), %eax
	movl	8(%ebp), %edx
	movl	%eax, %ecx
	shrl	%cl, %edx
	movl	%edx, %eax
	xorl	$-559038737, %eax
	orl	%ebx, %eax
	movl	-4(%ebp), %ebx
	leave
	.cfi_restore 5
	.cfi_restore 3
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE36:
	.def	___main;	.scl	2;	.type	32;	.endef
	.section .rdata,"dr"
LC9:
	.ascii "Hello, world! %d %s %f\12\0"
LC10:
	.ascii "%lld %u\12\0"
	.text
	.globl	_main
	.def	_main;	.scl	2;	.type	32;	.endef
_main:
LFB37:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	pushl	%ebx
	andl	$-16, %esp
	subl	$80, %esp
	.cfi_offset 3, -12
	call	___main
	movl	$4, 4(%esp)
	leal	32(%esp), %eax
	movl	%eax, (%esp)
	call	_fill
	movl	$8, 4(%esp)
	movl	$_table, (%esp)
	call	_sum
	movl	%eax, %ebx
	movl	8(%ebp), %eax
	movl	%eax, (%esp)
	call	_pick
	leal	(%ebx,%eax), %edx
	movl	_counter, %eax
	addl	%edx, %eax
	movl	%eax, _counter
	movl	12(%ebp), %eax
	movl	(%eax), %eax
	movl	%eax, 4(%esp)
	movl	$_buffer, (%esp)
	call	_strcpy
	flds	LC7
	fstps	8(%esp)
	fldl	LC8
	fstpl	(%esp)
	call	_scale
	movl	8(%ebp), %eax
	andl	$3, %eax
	movl	_names(,%eax,4), %edx
	movl	_counter, %eax
	fstpl	12(%esp)
	movl	%edx, 8(%esp)
	movl	%eax, 4(%esp)
	movl	$LC9, (%esp)
	call	_printf
	movl	8(%ebp), %eax
	movl	$3, 4(%esp)
	movl	%eax, (%esp)
	call	_shifts
	movl	%eax, %ebx
	movl	8(%ebp), %eax
	cltd
	movl	$-539222987, 8(%esp)
	movl	$2, 12(%esp)
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
	call	_mul64
	movl	%ebx, 12(%esp)
	movl	%eax, 4(%esp)
	movl	%edx, 8(%esp)
	movl	$LC10, (%esp)
	call	_printf
	movl	_counter, %eax
	cmpl	$100, %eax
	setg	%al
	movzbl	%al, %eax
	movl	-4(%ebp), %ebx
	leave
	.cfi_restore 5
	.cfi_restore 3
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE37:
	.section .rdata,"dr"
	.align 8
LC5:
	.long	0
	.long	1073217536
	.align 4
LC7:
	.long	1056964608
	.align 8
LC8:
	.long	0
	.long	1073741824
	.ident	"GCC: (GNU) 12-win32"
	.def	___mingw_vfprintf;	.scl	2;	.type	32;	.endef
	.def	_strcpy;	.scl	2;	.type	32;	.endef
