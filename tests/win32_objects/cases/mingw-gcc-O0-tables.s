# mingw GCC -O0 on a program of linked structures in .data, a constant table, a cold
# function, a large switch, bit builtins and printf.
	.file	"tables.c"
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
	.def	_snprintf;	.scl	3;	.type	32;	.endef
_snprintf:
LFB13:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	subl	$40, %esp
	leal	20(%ebp), %eax
	movl	%eax, -16(%ebp)
	movl	-16(%ebp), %eax
	movl	%eax, 12(%esp)
	movl	16(%ebp), %eax
	movl	%eax, 8(%esp)
	movl	12(%ebp), %eax
	movl	%eax, 4(%esp)
	movl	8(%ebp), %eax
	movl	%eax, (%esp)
	call	___mingw_vsnprintf
	movl	%eax, -12(%ebp)
	movl	-12(%ebp), %eax
	leave
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE13:
	.section .rdata,"dr"
LC0:
	.ascii "c\0"
	.data
	.align 4
_c:
	.long	LC0
	.long	3
	.long	0
	.section .rdata,"dr"
LC1:
	.ascii "b\0"
	.data
	.align 4
_b:
	.long	LC1
	.long	2
	.long	_c
	.section .rdata,"dr"
LC2:
	.ascii "a\0"
	.data
	.align 4
_a:
	.long	LC2
	.long	1
	.long	_b
	.globl	_head
	.align 4
_head:
	.long	_a
	.section .rdata,"dr"
LC3:
	.ascii "pi\0"
LC4:
	.ascii "e\0"
LC5:
	.ascii "phi\0"
	.align 32
_consts:
	.long	LC3
	.space 4
	.long	-266631570
	.long	1074340345
	.long	LC4
	.space 4
	.long	-1783957616
	.long	1074118409
	.long	LC5
	.space 4
	.long	1826563692
	.long	1073341299
LC6:
	.ascii "fail %s %d\12\0"
	.text
	.def	_fail;	.scl	3;	.type	32;	.endef
_fail:
LFB38:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	subl	$24, %esp
	movl	12(%ebp), %eax
	movl	%eax, 8(%esp)
	movl	8(%ebp), %eax
	movl	%eax, 4(%esp)
	movl	$LC6, (%esp)
	call	_printf
	nop
	leave
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE38:
	.section .rdata,"dr"
LC7:
	.ascii "big\0"
	.text
	.globl	_big_switch
	.def	_big_switch;	.scl	2;	.type	32;	.endef
_big_switch:
LFB39:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	pushl	%ebx
	subl	$20, %esp
	.cfi_offset 3, -12
	movl	8(%ebp), %eax
	subl	$10, %eax
	cmpl	$12, %eax
	ja	L7
	movl	L9(,%eax,4), %eax
	jmp	*%eax
	.section .rdata,"dr"
	.align 4
L9:
	.long	L18
	.long	L17
	.long	L16
	.long	L15
	.long	L14
	.long	L13
	.long	L7
	.long	L12
	.long	L7
	.long	L11
	.long	L10
	.long	L7
	.long	L8
	.text
L18:
	movl	8(%ebp), %edx
	movl	%edx, %eax
	addl	%eax, %eax
	addl	%edx, %eax
	jmp	L19
L17:
	movl	8(%ebp), %eax
	xorl	$5, %eax
	jmp	L19
L16:
	movl	8(%ebp), %eax
	subl	$100, %eax
	jmp	L19
L15:
	movl	$7, %eax
	jmp	L19
L14:
	movl	8(%ebp), %eax
	sall	$2, %eax
	jmp	L19
L13:
	movl	8(%ebp), %edx
	movl	%edx, %eax
	sarl	$31, %eax
	shrl	$30, %eax
	addl	%eax, %edx
	andl	$3, %edx
	subl	%eax, %edx
	movl	%edx, %eax
	jmp	L19
L12:
	movl	8(%ebp), %eax
	negl	%eax
	jmp	L19
L11:
	movl	8(%ebp), %ecx
	movl	$1431655766, %edx
	movl	%ecx, %eax
	imull	%edx
	movl	%edx, %ebx
	sarl	$31, %ecx
	movl	%ecx, %edx
	movl	%ebx, %eax
	subl	%edx, %eax
	jmp	L19
L10:
	movl	$99, %eax
	jmp	L19
L8:
	movl	8(%ebp), %eax
	addl	$1000, %eax
	jmp	L19
L7:
	cmpl	$1000, 8(%ebp)
	setg	%al
	movzbl	%al, %eax
	testl	%eax, %eax
	je	L20
	movl	8(%ebp), %eax
	movl	%eax, 4(%esp)
	movl	$LC7, (%esp)
	call	_fail
L20:
	movl	$0, %eax
L19:
	movl	-4(%ebp), %ebx
	leave
	.cfi_restore 5
	.cfi_restore 3
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE39:
	.def	___popcountsi2;	.scl	2;	.type	32;	.endef
	.globl	_bits
	.def	_bits;	.scl	2;	.type	32;	.endef
_bits:
LFB40:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	subl	$24, %esp
	movl	8(%ebp), %eax
	movl	%eax, (%esp)
	call	___popcountsi2
	imull	$100, %eax, %eax
	movl	8(%ebp), %edx
	orl	$1, %edx
	bsrl	%edx, %edx
	xorl	$31, %edx
	addl	%eax, %edx
	movl	8(%ebp), %eax
	orl	$-2147483648, %eax
	rep bsfl	%eax, %eax
	addl	%edx, %eax
	leave
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE40:
	.def	___popcountdi2;	.scl	2;	.type	32;	.endef
	.globl	_bits64
	.def	_bits64;	.scl	2;	.type	32;	.endef
_bits64:
LFB41:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	pushl	%edi
	pushl	%esi
	pushl	%ebx
	subl	$44, %esp
	.cfi_offset 7, -12
	.cfi_offset 6, -16
	.cfi_offset 3, -20
	movl	8(%ebp), %eax
	movl	%eax, -32(%ebp)
	movl	12(%ebp), %eax
	movl	%eax, -28(%ebp)
	movl	-32(%ebp), %eax
	movl	-28(%ebp), %edx
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
	call	___popcountdi2
	movl	%eax, %ecx
	movl	%eax, %ebx
	sarl	$31, %ebx
	movl	-32(%ebp), %eax
	movl	-28(%ebp), %edx
	orl	$1, %eax
	testl	%edx, %edx
	je	L24
	bsrl	%edx, %eax
	xorl	$31, %eax
	jmp	L25
L24:
	bsrl	%eax, %eax
	xorl	$31, %eax
	addl	$32, %eax
L25:
	cltd
	imull	$1000, %edx, %edi
	imull	$0, %eax, %esi
	addl	%edi, %esi
	movl	$1000, %edi
	mull	%edi
	addl	%edx, %esi
	movl	%esi, %edx
	addl	%ecx, %eax
	adcl	%ebx, %edx
	addl	$44, %esp
	popl	%ebx
	.cfi_restore 3
	popl	%esi
	.cfi_restore 6
	popl	%edi
	.cfi_restore 7
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE41:
	.globl	_fib
	.def	_fib;	.scl	2;	.type	32;	.endef
_fib:
LFB42:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	pushl	%ebx
	subl	$20, %esp
	.cfi_offset 3, -12
	cmpl	$1, 8(%ebp)
	jle	L28
	movl	8(%ebp), %eax
	subl	$1, %eax
	movl	%eax, (%esp)
	call	_fib
	movl	%eax, %ebx
	movl	8(%ebp), %eax
	subl	$2, %eax
	movl	%eax, (%esp)
	call	_fib
	addl	%ebx, %eax
	jmp	L30
L28:
	movl	8(%ebp), %eax
L30:
	movl	-4(%ebp), %ebx
	leave
	.cfi_restore 5
	.cfi_restore 3
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE42:
	.def	___main;	.scl	2;	.type	32;	.endef
	.section .rdata,"dr"
LC8:
	.ascii "%s=%d \0"
LC9:
	.ascii "%s=%.3f \0"
LC10:
	.ascii "\12\0"
	.align 4
LC11:
	.ascii "switch %d bits %d %d %lld fib %d\12\0"
LC13:
	.ascii "%5.2e|%-6d|%x|%o|%c|%%\0"
	.text
	.globl	_main
	.def	_main;	.scl	2;	.type	32;	.endef
_main:
LFB43:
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
	subl	$96, %esp
	.cfi_offset 7, -12
	.cfi_offset 6, -16
	.cfi_offset 3, -20
	call	___main
	movl	_head, %eax
	movl	%eax, 92(%esp)
	jmp	L32
L33:
	movl	92(%esp), %eax
	movl	4(%eax), %edx
	movl	92(%esp), %eax
	movl	(%eax), %eax
	movl	%edx, 8(%esp)
	movl	%eax, 4(%esp)
	movl	$LC8, (%esp)
	call	_printf
	movl	92(%esp), %eax
	movl	8(%eax), %eax
	movl	%eax, 92(%esp)
L32:
	cmpl	$0, 92(%esp)
	jne	L33
	movl	$0, 88(%esp)
	jmp	L34
L35:
	movl	88(%esp), %eax
	sall	$4, %eax
	addl	$_consts+8, %eax
	fldl	(%eax)
	movl	88(%esp), %eax
	sall	$4, %eax
	addl	$_consts, %eax
	movl	(%eax), %eax
	fstpl	8(%esp)
	movl	%eax, 4(%esp)
	movl	$LC9, (%esp)
	call	_printf
	addl	$1, 88(%esp)
L34:
	cmpl	$2, 88(%esp)
	jle	L35
	movl	$LC10, (%esp)
	call	_printf
	movl	$0, 84(%esp)
	movl	$8, 80(%esp)
	jmp	L36
L37:
	movl	80(%esp), %eax
	movl	%eax, (%esp)
	call	_big_switch
	imull	80(%esp), %eax
	addl	%eax, 84(%esp)
	addl	$1, 80(%esp)
L36:
	cmpl	$24, 80(%esp)
	jle	L37
	movl	8(%ebp), %eax
	addl	$2000, %eax
	movl	%eax, (%esp)
	call	_big_switch
	movl	$22, (%esp)
	call	_fib
	movl	%eax, 60(%esp)
	movl	$591751049, (%esp)
	movl	$1, 4(%esp)
	call	_bits64
	movl	%eax, %esi
	movl	%edx, %edi
	movl	$1, (%esp)
	call	_bits
	movl	%eax, %ebx
	movl	$61680, (%esp)
	call	_bits
	movl	60(%esp), %ecx
	movl	%ecx, 24(%esp)
	movl	%esi, 16(%esp)
	movl	%edi, 20(%esp)
	movl	%ebx, 12(%esp)
	movl	%eax, 8(%esp)
	movl	84(%esp), %eax
	movl	%eax, 4(%esp)
	movl	$LC11, (%esp)
	call	_printf
	movl	$100, (%esp)
	call	_malloc
	movl	%eax, 76(%esp)
	movl	$81, 32(%esp)
	movl	$8, 28(%esp)
	movl	$255, 24(%esp)
	movl	$-42, 20(%esp)
	fldl	LC12
	fstpl	12(%esp)
	movl	$LC13, 8(%esp)
	movl	$100, 4(%esp)
	movl	76(%esp), %eax
	movl	%eax, (%esp)
	call	_snprintf
	movl	76(%esp), %eax
	movl	%eax, (%esp)
	call	_puts
	movl	76(%esp), %eax
	movl	%eax, (%esp)
	call	_free
	movl	84(%esp), %eax
	movzbl	%al, %eax
	leal	-12(%ebp), %esp
	popl	%ebx
	.cfi_restore 3
	popl	%esi
	.cfi_restore 6
	popl	%edi
	.cfi_restore 7
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE43:
	.section .rdata,"dr"
	.align 8
LC12:
	.long	-927712936
	.long	1086856406
	.ident	"GCC: (GNU) 12-win32"
	.def	___mingw_vfprintf;	.scl	2;	.type	32;	.endef
	.def	___mingw_vsnprintf;	.scl	2;	.type	32;	.endef
	.def	_malloc;	.scl	2;	.type	32;	.endef
	.def	_puts;	.scl	2;	.type	32;	.endef
	.def	_free;	.scl	2;	.type	32;	.endef
