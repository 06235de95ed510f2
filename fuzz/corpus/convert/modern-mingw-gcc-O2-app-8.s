8	.file	"seed.c"
	.text
	.section .rdata,"dr"
LC0:
	.ascii "%d %s\12\0"
	.text
	.p2align 4
	.def	_printf.constprop.0;	.scl	3;	.type	32;	.endef
_printf.constprop.0:
LFB32:
	.cfi_startproc
	pushl	%ebx
	.cfi_def_cfa_offset 8
	.cfi_offset 3, -8
	subl	$24, %esp
	.cfi_def_cfa_offset 32
	leal	36(%esp), %ebx
	movl	$1, (%esp)
	call	*__imp____acrt_iob_func
	movl	%ebx, 8(%esp)
	movl	$LC0, 4(%esp)
	movl	%eax, (%esp)
	call	___mingw_vfprintf
	addl	$24, %esp
	.cfi_def_cfa_offset 8
	popl	%ebx
	.cfi_restore 3
	.cfi_def_cfa_offset 4
	ret
	.cfi_endproc
LFE32:
	.def	___main;	.scl	2;	.type	32;	.endef
	.section	.text.unlikely,"x"
LCOLDB1:
	.section	.text.startup,"x"
LHOTB1:
	.p2align 4
	.globl	_main
	.def	_main;	.scl	2;	.type	32;	.endef
_main:
LFB31:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	pushl	%edi
	.cfi_offset 7, -12
	movl	$1717986919, %edi
	pushl	%esi
	pushl	%ebx
	.cfi_offset 6, -16
	.cfi_offset 3, -20
	xorl	%ebx, %ebx
	andl	$-16, %esp
	subl	$16, %esp
	call	___main
	movl	8(%ebp), %eax
	movl	$-1, %ecx
	leal	-1(%eax), %esi
	.p2align 4,,10
	.p2align 3
L14:
	leal	(%esi,%ecx), %eax
	cmpl	$6, %eax
	ja	L15
	jmp	*L7(,%eax,4)
	.section .rdata,"dr"
	.align 4
L7:
	.long	L13
	.long	L12
	.long	L11
	.long	L10
	.long	L9
	.long	L8
	.long	L6
	.section	.text.startup,"x"
	.p2align 4,,10
	.p2align 3
L8:
	movl	%ebx, %eax
	imull	%edi
	movl	%ebx, %eax
	sarl	$31, %eax
	sarl	%edx
	subl	%eax, %edx
	leal	(%edx,%edx,4), %eax
	movl	%ebx, %edx
	subl	%eax, %edx
	.p2align 4,,10
	.p2align 3
L5:
/APP
 # 8 "seed.c" 1
	movl %ecx, %ebx
	addl $3, %ebx
 # 0 "" 2
/NO_APP
	addl	$1, %ecx
	addl	%edx, %ebx
	cmpl	$9, %ecx
	jne	L14
	movl	12(%ebp), %eax
	movl	(%eax), %eax
	movl	%ebx, 4(%esp)
	movl	$LC0, (%esp)
	movl	%eax, 8(%esp)
	call	_printf.constprop.0
	leal	-12(%ebp), %esp
	xorl	%eax, %eax
	popl	%ebx
	.cfi_remember_state
	.cfi_restore 3
	popl	%esi
	.cfi_restore 6
	popl	%edi
	.cfi_restore 7
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.p2align 4,,10
	.p2align 3
L9:
	.cfi_restore_state
	movl	$1431655766, %eax
	imull	%ebx
	sarl	$31, %ebx
	subl	%ebx, %edx
	jmp	L5
	.p2align 4,,10
	.p2align 3
L10:
	leal	0(,%ebx,4), %edx
	jmp	L5
	.p2align 4,,10
	.p2align 3
L11:
	leal	-7(%ebx), %edx
	jmp	L5
	.p2align 4,,10
	.p2align 3
L12:
	leal	(%ebx,%ebx,2), %edx
	jmp	L5
	.p2align 4,,10
	.p2align 3
L13:
	leal	1(%ebx), %edx
	jmp	L5
	.p2align 4,,10
	.p2align 3
L6:
	movl	%ebx, %edx
	xorl	$9, %edx
	jmp	L5
	.cfi_endproc
	.section	.text.unlikely,"x"
	.cfi_startproc
	.def	_main.cold;	.scl	3;	.type	32;	.endef
_main.cold:
LFSB31:
L15:
	.cfi_def_cfa 5, 8
	.cfi_offset 3, -20
	.cfi_offset 5, -8
	.cfi_offset 6, -16
	.cfi_offset 7, -12
	xorl	%edx, %edx
	jmp	L5
	.cfi_endproc
LFE31:
	.section	.text.startup,"x"
	.section	.text.unlikely,"x"
LCOLDE1:
	.section	.text.startup,"x"
LHOTE1:
	.ident	"GCC: (GNU) 12-win32"
	.def	___mingw_vfprintf;	.scl	2;	.type	32;	.endef
