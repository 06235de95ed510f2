# mingw GCC -O2 on a program of Windows calls, stdcall and fastcall callbacks, an export,
# a constructor, setjmp, alloca, long double and a switch (the compiler's output as it is).
	.file	"win.c"
	.text
	.p2align 4
	.def	_cb@8;	.scl	3;	.type	32;	.endef
_cb@8:
LFB130:
	.cfi_startproc
	movl	4(%esp), %eax
	subl	8(%esp), %eax
	ret	$8
	.cfi_endproc
LFE130:
	.p2align 4
	.def	@fcb@8;	.scl	3;	.type	32;	.endef
@fcb@8:
LFB131:
	.cfi_startproc
	leal	(%ecx,%ecx,4), %eax
	leal	(%edx,%eax,2), %eax
	ret
	.cfi_endproc
LFE131:
	.p2align 4
	.def	_cmp;	.scl	3;	.type	32;	.endef
_cmp:
LFB132:
	.cfi_startproc
	movl	4(%esp), %eax
	movl	8(%esp), %edx
	movl	(%eax), %eax
	subl	(%edx), %eax
	ret
	.cfi_endproc
LFE132:
	.p2align 4
	.def	_printf;	.scl	3;	.type	32;	.endef
_printf:
LFB8:
	.cfi_startproc
	pushl	%ebx
	.cfi_def_cfa_offset 8
	.cfi_offset 3, -8
	subl	$24, %esp
	.cfi_def_cfa_offset 32
	movl	$1, (%esp)
	leal	36(%esp), %ebx
	call	*__imp____acrt_iob_func
	movl	32(%esp), %edx
	movl	%ebx, 8(%esp)
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
	call	___mingw_vfprintf
	addl	$24, %esp
	.cfi_def_cfa_offset 8
	popl	%ebx
	.cfi_restore 3
	.cfi_def_cfa_offset 4
	ret
	.cfi_endproc
LFE8:
	.p2align 4
	.globl	_exported
	.def	_exported;	.scl	2;	.type	32;	.endef
_exported:
LFB129:
	.cfi_startproc
	movl	4(%esp), %eax
	leal	(%eax,%eax,2), %eax
	ret
	.cfi_endproc
LFE129:
	.section	.text.startup,"x"
	.p2align 4
	.def	_init;	.scl	3;	.type	32;	.endef
_init:
LFB133:
	.cfi_startproc
	movl	$42, _ctor_ran
	ret
	.cfi_endproc
LFE133:
	.section	.ctors,"w"
	.align 4
	.long	_init
	.text
	.p2align 4
	.globl	_ld
	.def	_ld;	.scl	2;	.type	32;	.endef
_ld:
LFB135:
	.cfi_startproc
	fldt	4(%esp)
	fmuls	LC0
	ret
	.cfi_endproc
LFE135:
	.p2align 4
	.globl	_sw
	.def	_sw;	.scl	2;	.type	32;	.endef
_sw:
LFB136:
	.cfi_startproc
	movl	4(%esp), %edx
	movl	$-1, %eax
	cmpl	$5, %edx
	ja	L10
	movl	_CSWTCH.13(,%edx,4), %eax
L10:
	ret
	.cfi_endproc
LFE136:
	.p2align 4
	.globl	_make
	.def	_make;	.scl	2;	.type	32;	.endef
_make:
LFB137:
	.cfi_startproc
	pushl	%esi
	.cfi_def_cfa_offset 8
	.cfi_offset 6, -8
	xorl	%edx, %edx
	pushl	%ebx
	.cfi_def_cfa_offset 12
	.cfi_offset 3, -12
	subl	$60, %esp
	.cfi_def_cfa_offset 72
	movl	72(%esp), %ecx
	movl	76(%esp), %ebx
	leal	8(%esp), %eax
	leal	48(%esp), %esi
	.p2align 4,,10
	.p2align 3
L14:
	movl	%edx, (%eax)
	addl	$4, %eax
	addl	%ebx, %edx
	cmpl	%esi, %eax
	jne	L14
	movl	8(%esp), %eax
	movl	%ebx, 4(%esp)
	fildl	4(%esp)
	fdivs	LC3
	movl	%eax, (%ecx)
	movl	12(%esp), %eax
	movl	%eax, 4(%ecx)
	movl	16(%esp), %eax
	movl	%eax, 8(%ecx)
	movl	20(%esp), %eax
	movl	%eax, 12(%ecx)
	movl	24(%esp), %eax
	movl	%eax, 16(%ecx)
	movl	28(%esp), %eax
	movl	%eax, 20(%ecx)
	movl	32(%esp), %eax
	movl	%eax, 24(%ecx)
	movl	36(%esp), %eax
	movl	%eax, 28(%ecx)
	movl	40(%esp), %eax
	movl	%eax, 32(%ecx)
	movl	44(%esp), %eax
	fstpl	48(%esp)
	movl	%eax, 36(%ecx)
	movl	48(%esp), %eax
	movl	%eax, 40(%ecx)
	movl	52(%esp), %eax
	movl	%eax, 44(%ecx)
	addl	$60, %esp
	.cfi_def_cfa_offset 12
	movl	%ecx, %eax
	popl	%ebx
	.cfi_restore 3
	.cfi_def_cfa_offset 8
	popl	%esi
	.cfi_restore 6
	.cfi_def_cfa_offset 4
	ret
	.cfi_endproc
LFE137:
	.def	___main;	.scl	2;	.type	32;	.endef
	.section .rdata,"dr"
LC5:
	.ascii "%d \0"
LC6:
	.ascii "\12%d %d %d %d\12\0"
LC7:
	.ascii "jmp %d\12\0"
LC9:
	.ascii "ld %.3Lf\12\0"
LC10:
	.ascii "%d,\0"
LC11:
	.ascii "\12big %d %d %.4f\12\0"
LC12:
	.ascii "bits %u %u %u %zu\12\0"
LC13:
	.ascii "alloca %zu\12\0"
LC14:
	.ascii "wide %u %u\12\0"
LC15:
	.ascii "pid>0 %d\12\0"
	.section	.text.startup,"x"
	.p2align 4
	.globl	_main
	.def	_main;	.scl	2;	.type	32;	.endef
_main:
LFB138:
	.cfi_startproc
	leal	4(%esp), %ecx
	.cfi_def_cfa 1, 0
	andl	$-16, %esp
	pushl	-4(%ecx)
	pushl	%ebp
	movl	%esp, %ebp
	.cfi_escape 0x10,0x5,0x2,0x75,0
	pushl	%edi
	pushl	%ebx
	.cfi_escape 0x10,0x7,0x2,0x75,0x7c
	.cfi_escape 0x10,0x3,0x2,0x75,0x78
	leal	-92(%ebp), %ebx
	leal	-72(%ebp), %edi
	pushl	%ecx
	.cfi_escape 0xf,0x3,0x75,0x74,0x6
	subl	$140, %esp
	call	___main
	movl	$_cb@8, -112(%ebp)
	movl	$5, -92(%ebp)
	movl	$@fcb@8, -108(%ebp)
	movl	$3, -88(%ebp)
	movl	$9, -84(%ebp)
	movl	$1, -80(%ebp)
	movl	$7, -76(%ebp)
	movl	$_cmp, 12(%esp)
	movl	$4, 8(%esp)
	movl	$5, 4(%esp)
	movl	%ebx, (%esp)
	call	_qsort
	.p2align 4,,10
	.p2align 3
L18:
	movl	(%ebx), %eax
	movl	$LC5, (%esp)
	addl	$4, %ebx
	movl	%eax, 4(%esp)
	call	_printf
	cmpl	%edi, %ebx
	jne	L18
	movl	$4, %edx
	movl	$3, %ecx
	movl	_ctor_ran, %edi
	movl	-108(%ebp), %eax
	call	*%eax
	movl	%eax, %ebx
	movl	-112(%ebp), %eax
	movl	$4, 4(%esp)
	movl	$9, (%esp)
	call	*%eax
	subl	$8, %esp
	movl	%edi, 16(%esp)
	movl	%ebx, 12(%esp)
	movl	%eax, 8(%esp)
	movl	$12, 4(%esp)
	movl	$LC6, (%esp)
	call	_printf
	movl	$0, 4(%esp)
	movl	$_env, (%esp)
	call	__setjmp3
	testl	%eax, %eax
	je	L26
	movl	%eax, 4(%esp)
	xorl	%ebx, %ebx
	movl	$LC7, (%esp)
	call	_printf
	flds	LC8
	movl	$LC9, (%esp)
	fstpt	4(%esp)
	call	_printf
	movl	$-1, 4(%esp)
	movl	$LC10, (%esp)
	call	_printf
L21:
	cmpl	$6, %ebx
	jne	L22
	movl	$-1, 4(%esp)
	movl	$LC10, (%esp)
	call	_printf
	leal	-72(%ebp), %eax
	movl	$3, 4(%esp)
	movl	%eax, (%esp)
	call	_make
	fldl	-32(%ebp)
	fstpl	12(%esp)
	movl	-56(%ebp), %eax
	movl	%eax, 8(%esp)
	movl	-36(%ebp), %eax
	movl	$LC11, (%esp)
	movl	%eax, 4(%esp)
	call	_printf
	movl	$4, 16(%esp)
	movl	$4000, 12(%esp)
	movl	$100, 8(%esp)
	movl	$5, 4(%esp)
	movl	$LC12, (%esp)
	call	_printf
	movl	$5024, %eax
	call	___chkstk_ms
	movl	$1249, %ecx
	subl	%eax, %esp
	movl	$2021161080, %eax
	leal	35(%esp), %edx
	andl	$-16, %edx
	movl	%edx, %edi
	rep stosl
	movl	$30840, %eax
	movw	%ax, (%edi)
	movb	$120, 2(%edi)
	movb	$0, 4999(%edx)
	movl	%edx, (%esp)
	call	_strlen
	movl	$LC13, (%esp)
	movl	%eax, 4(%esp)
	call	_printf
	leal	-104(%ebp), %eax
	movl	$6881399, -104(%ebp)
	movl	$6619236, -100(%ebp)
	movl	$233, -96(%ebp)
	movl	%eax, (%esp)
	call	_wcslen
	movl	$233, 8(%esp)
	movl	%eax, 4(%esp)
	movl	$LC14, (%esp)
	call	_printf
	call	*__imp__GetTickCount@0
	call	*__imp__GetCurrentProcessId@0
	movl	$LC15, (%esp)
	testl	%eax, %eax
	setne	%al
	movzbl	%al, %eax
	movl	%eax, 4(%esp)
	call	_printf
	movl	-76(%ebp), %eax
	leal	-12(%ebp), %esp
	popl	%ecx
	.cfi_remember_state
	.cfi_restore 1
	.cfi_def_cfa 1, 0
	popl	%ebx
	.cfi_restore 3
	addl	$1, %eax
	popl	%edi
	.cfi_restore 7
	popl	%ebp
	.cfi_restore 5
	leal	-4(%ecx), %esp
	.cfi_def_cfa 4, 4
	ret
	.p2align 4,,10
	.p2align 3
L22:
	.cfi_restore_state
	movl	_CSWTCH.13(,%ebx,4), %eax
	movl	$LC10, (%esp)
	addl	$1, %ebx
	movl	%eax, 4(%esp)
	call	_printf
	jmp	L21
L26:
	movl	$7, 4(%esp)
	movl	$_env, (%esp)
	call	*__imp__longjmp
	.cfi_endproc
LFE138:
	.section .rdata,"dr"
	.align 4
_CSWTCH.13:
	.long	10
	.long	20
	.long	35
	.long	41
	.long	57
	.long	68
.lcomm _env,64,32
.lcomm _ctor_ran,4,4
	.align 4
LC0:
	.long	1069547520
	.align 4
LC3:
	.long	1077936128
	.align 4
LC8:
	.long	1081081856
	.ident	"GCC: (GNU) 12-win32"
	.def	___mingw_vfprintf;	.scl	2;	.type	32;	.endef
	.def	_qsort;	.scl	2;	.type	32;	.endef
	.def	__setjmp3;	.scl	2;	.type	32;	.endef
	.def	_strlen;	.scl	2;	.type	32;	.endef
	.def	_wcslen;	.scl	2;	.type	32;	.endef
	.section .drectve
	.ascii " -export:\"exported\""
