8	.file	"w.c"
	.text
Ltext0:
	.file 0 "/tmp/h1b/seeds" "w.c"
	.data
	.align 4
_origin:
	.byte	111
	.space 3
	.long	3
	.space 4
	.globl	_names
	.section .rdata,"dr"
LC0:
	.ascii "zero\0"
LC1:
	.ascii "one\0"
LC2:
	.ascii "two\11three\12\0"
	.align 4
_names:
	.long	LC0
	.long	LC1
	.long	LC2
	.globl	_counter
	.bss
	.align 4
_counter:
	.space 4
	.text
	.globl	_hook
	.def	_hook;	.scl	2;	.type	32;	.endef
_hook:
LFB0:
	.file 1 "w.c"
	.loc 1 6 17
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	.loc 1 6 28
	movl	8(%ebp), %eax
	addl	$1, %eax
	.loc 1 6 33
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE0:
	.globl	_wide
	.def	_wide;	.scl	2;	.type	32;	.endef
_wide:
LFB1:
	.loc 1 7 42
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
	movl	%eax, -16(%ebp)
	movl	12(%ebp), %eax
	movl	%eax, -12(%ebp)
	movl	16(%ebp), %eax
	movl	%eax, -24(%ebp)
	movl	20(%ebp), %eax
	movl	%eax, -20(%ebp)
	.loc 1 7 53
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
	.loc 1 7 62
	movl	-16(%ebp), %ecx
	movl	-12(%ebp), %ebx
	shrdl	$7, %ebx, %ecx
	sarl	$7, %ebx
	.loc 1 7 57
	addl	%ecx, %eax
	adcl	%ebx, %edx
	.loc 1 7 69
	movl	-4(%ebp), %ebx
	leave
	.cfi_restore 5
	.cfi_restore 3
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE1:
	.def	_scale;	.scl	3;	.type	32;	.endef
_scale:
LFB2:
	.loc 1 8 40
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	subl	$8, %esp
	movl	12(%ebp), %eax
	movl	%eax, -8(%ebp)
	movl	16(%ebp), %eax
	movl	%eax, -4(%ebp)
	.loc 1 8 51
	flds	8(%ebp)
	fmull	-8(%ebp)
	.loc 1 8 56
	leave
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE2:
	.globl	_pick
	.def	_pick;	.scl	2;	.type	32;	.endef
_pick:
LFB3:
	.loc 1 9 17
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	.loc 1 10 3
	cmpl	$5, 8(%ebp)
	ja	L8
	movl	8(%ebp), %eax
	sall	$2, %eax
	addl	$L10, %eax
	movl	(%eax), %eax
	jmp	*%eax
	.section .rdata,"dr"
	.align 4
L10:
	.long	L15
	.long	L14
	.long	L13
	.long	L12
	.long	L11
	.long	L9
	.text
L15:
	.loc 1 11 20
	movl	$10, %eax
	jmp	L16
L14:
	.loc 1 11 39
	movl	$22, %eax
	jmp	L16
L13:
	.loc 1 11 58
	movl	$37, %eax
	jmp	L16
L12:
	.loc 1 11 77
	movl	$41, %eax
	jmp	L16
L11:
	.loc 1 12 20
	movl	$55, %eax
	jmp	L16
L9:
	.loc 1 12 39
	movl	$68, %eax
	jmp	L16
L8:
	.loc 1 12 59
	movl	$-1, %eax
L16:
	.loc 1 14 1
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
LFE3:
	.def	___main;	.scl	2;	.type	32;	.endef
	.section .rdata,"dr"
LC5:
	.ascii "%s %d %lld %f\12\0"
	.text
	.globl	_main
	.def	_main;	.scl	2;	.type	32;	.endef
_main:
LFB4:
	.loc 1 15 33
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
	.loc 1 15 33
	call	___main
	.loc 1 17 9
	movl	_calls.0, %edx
	movl	8(%ebp), %eax
	addl	%edx, %eax
	movl	%eax, _calls.0
	.loc 1 18 13
	movl	8(%ebp), %eax
	movl	%eax, (%esp)
	call	_pick
	movl	%eax, %ebx
	.loc 1 18 26
	movl	_calls.0, %eax
	movl	%eax, (%esp)
	call	_hook
	.loc 1 18 24
	addl	%ebx, %eax
	.loc 1 18 11
	movl	%eax, _counter
	.loc 1 19 3
	fildl	8(%ebp)
	fstpl	4(%esp)
	flds	LC4
	fstps	(%esp)
	call	_scale
	fstpl	40(%esp)
	movl	8(%ebp), %eax
	cltd
	movl	$1234567, 8(%esp)
	movl	$0, 12(%esp)
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
	call	_wide
	movl	%eax, %ecx
	movl	%edx, %ebx
	.loc 1 19 52
	movl	_origin+4, %edx
	.loc 1 19 3
	movl	_counter, %eax
	leal	(%edx,%eax), %edi
	.loc 1 19 40
	movl	8(%ebp), %esi
	movl	$1431655766, %edx
	movl	%esi, %eax
	imull	%edx
	movl	%esi, %eax
	sarl	$31, %eax
	subl	%eax, %edx
	movl	%edx, %eax
	addl	%eax, %eax
	addl	%edx, %eax
	subl	%eax, %esi
	movl	%esi, %edx
	.loc 1 19 34
	movl	_names(,%edx,4), %eax
	.loc 1 19 3
	fldl	40(%esp)
	fstpl	20(%esp)
	movl	%ecx, 12(%esp)
	movl	%ebx, 16(%esp)
	movl	%edi, 8(%esp)
	movl	%eax, 4(%esp)
	movl	$LC5, (%esp)
	call	_printf
	.loc 1 20 14
	movl	12(%ebp), %eax
	movl	(%eax), %eax
	.loc 1 20 17
	movzbl	(%eax), %eax
	.loc 1 20 21
	testb	%al, %al
	sete	%al
	movzbl	%al, %eax
	.loc 1 21 1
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
LFE4:
.lcomm _calls.0,4,4
	.section .rdata,"dr"
	.align 4
LC4:
	.long	1069547520
	.text
Letext0:
	.section	.debug_info,"dr"
Ldebug_info0:
	.long	0x259
	.word	0x5
	.byte	0x1
	.byte	0x4
	.secrel32	Ldebug_abbrev0
	.uleb128 0x9
	.ascii "GNU C17 12-win32 -mtune=generic -march=pentiumpro -g -O0\0"
	.byte	0x1d
	.secrel32	LASF0
	.secrel32	LASF1
	.long	Ltext0
	.long	Letext0-Ltext0
	.secrel32	Ldebug_line0
	.uleb128 0xa
	.ascii "point\0"
	.byte	0xc
	.byte	0x1
	.byte	0x2
	.byte	0x8
	.long	0x88
	.uleb128 0x3
	.ascii "tag\0"
	.byte	0x15
	.long	0x88
	.byte	0
	.uleb128 0x3
	.ascii "x\0"
	.byte	0x1e
	.long	0x95
	.byte	0x4
	.uleb128 0x3
	.ascii "y\0"
	.byte	0x27
	.long	0x9c
	.byte	0x8
	.byte	0
	.uleb128 0x2
	.byte	0x1
	.byte	0x6
	.ascii "char\0"
	.uleb128 0x4
	.long	0x88
	.uleb128 0x2
	.byte	0x4
	.byte	0x5
	.ascii "int\0"
	.uleb128 0x2
	.byte	0x2
	.byte	0x5
	.ascii "short int\0"
	.uleb128 0x6
	.ascii "origin\0"
	.byte	0x3
	.byte	0x15
	.long	0x5b
	.uleb128 0x5
	.byte	0x3
	.long	_origin
	.uleb128 0xb
	.long	0xe7
	.long	0xcd
	.uleb128 0xc
	.long	0xd2
	.byte	0x2
	.byte	0
	.uleb128 0x4
	.long	0xbd
	.uleb128 0x2
	.byte	0x4
	.byte	0x7
	.ascii "unsigned int\0"
	.uleb128 0x5
	.long	0x90
	.uleb128 0x4
	.long	0xe2
	.uleb128 0x7
	.ascii "names\0"
	.byte	0x4
	.byte	0x13
	.long	0xcd
	.uleb128 0x5
	.byte	0x3
	.long	_names
	.uleb128 0x7
	.ascii "counter\0"
	.byte	0x5
	.byte	0x5
	.long	0x95
	.uleb128 0x5
	.byte	0x3
	.long	_counter
	.uleb128 0xd
	.ascii "printf\0"
	.byte	0x1
	.byte	0x1
	.byte	0x5
	.long	0x95
	.long	0x12e
	.uleb128 0xe
	.long	0xe2
	.uleb128 0xf
	.byte	0
	.uleb128 0x10
	.ascii "main\0"
	.byte	0x1
	.byte	0xf
	.byte	0x5
	.long	0x95
	.long	LFB4
	.long	LFE4-LFB4
	.uleb128 0x1
	.byte	0x9c
	.long	0x17b
	.uleb128 0x1
	.ascii "argc\0"
	.byte	0xf
	.byte	0xe
	.long	0x95
	.uleb128 0x2
	.byte	0x91
	.sleb128 0
	.uleb128 0x1
	.ascii "argv\0"
	.byte	0xf
	.byte	0x1b
	.long	0x17b
	.uleb128 0x2
	.byte	0x91
	.sleb128 4
	.uleb128 0x6
	.ascii "calls\0"
	.byte	0x10
	.byte	0xe
	.long	0x95
	.uleb128 0x5
	.byte	0x3
	.long	_calls.0
	.byte	0
	.uleb128 0x5
	.long	0x180
	.uleb128 0x5
	.long	0x88
	.uleb128 0x8
	.ascii "pick\0"
	.byte	0x9
	.byte	0x5
	.long	0x95
	.long	LFB3
	.long	LFE3-LFB3
	.uleb128 0x1
	.byte	0x9c
	.long	0x1ac
	.uleb128 0x1
	.ascii "n\0"
	.byte	0x9
	.byte	0xe
	.long	0x95
	.uleb128 0x2
	.byte	0x91
	.sleb128 0
	.byte	0
	.uleb128 0x11
	.ascii "scale\0"
	.byte	0x1
	.byte	0x8
	.byte	0xf
	.long	0x1e1
	.long	LFB2
	.long	LFE2-LFB2
	.uleb128 0x1
	.byte	0x9c
	.long	0x1e1
	.uleb128 0x1
	.ascii "f\0"
	.byte	0x8
	.byte	0x1b
	.long	0x1eb
	.uleb128 0x2
	.byte	0x91
	.sleb128 0
	.uleb128 0x1
	.ascii "d\0"
	.byte	0x8
	.byte	0x25
	.long	0x1e1
	.uleb128 0x2
	.byte	0x91
	.sleb128 -16
	.byte	0
	.uleb128 0x2
	.byte	0x8
	.byte	0x4
	.ascii "double\0"
	.uleb128 0x2
	.byte	0x4
	.byte	0x4
	.ascii "float\0"
	.uleb128 0x8
	.ascii "wide\0"
	.byte	0x7
	.byte	0xb
	.long	0x227
	.long	LFB1
	.long	LFE1-LFB1
	.uleb128 0x1
	.byte	0x9c
	.long	0x227
	.uleb128 0x1
	.ascii "a\0"
	.byte	0x7
	.byte	0x1a
	.long	0x227
	.uleb128 0x2
	.byte	0x91
	.sleb128 -24
	.uleb128 0x1
	.ascii "b\0"
	.byte	0x7
	.byte	0x27
	.long	0x227
	.uleb128 0x2
	.byte	0x91
	.sleb128 -32
	.byte	0
	.uleb128 0x2
	.byte	0x8
	.byte	0x5
	.ascii "long long int\0"
	.uleb128 0x12
	.ascii "hook\0"
	.byte	0x1
	.byte	0x6
	.byte	0x5
	.long	0x95
	.long	LFB0
	.long	LFE0-LFB0
	.uleb128 0x1
	.byte	0x9c
	.uleb128 0x1
	.ascii "v\0"
	.byte	0x6
	.byte	0xe
	.long	0x95
	.uleb128 0x2
	.byte	0x91
	.sleb128 0
	.byte	0
	.byte	0
	.section	.debug_abbrev,"dr"
Ldebug_abbrev0:
	.uleb128 0x1
	.uleb128 0x5
	.byte	0
	.uleb128 0x3
	.uleb128 0x8
	.uleb128 0x3a
	.uleb128 0x21
	.sleb128 1
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x2
	.uleb128 0x18
	.byte	0
	.byte	0
	.uleb128 0x2
	.uleb128 0x24
	.byte	0
	.uleb128 0xb
	.uleb128 0xb
	.uleb128 0x3e
	.uleb128 0xb
	.uleb128 0x3
	.uleb128 0x8
	.byte	0
	.byte	0
	.uleb128 0x3
	.uleb128 0xd
	.byte	0
	.uleb128 0x3
	.uleb128 0x8
	.uleb128 0x3a
	.uleb128 0x21
	.sleb128 1
	.uleb128 0x3b
	.uleb128 0x21
	.sleb128 2
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x38
	.uleb128 0xb
	.byte	0
	.byte	0
	.uleb128 0x4
	.uleb128 0x26
	.byte	0
	.uleb128 0x49
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x5
	.uleb128 0xf
	.byte	0
	.uleb128 0xb
	.uleb128 0x21
	.sleb128 4
	.uleb128 0x49
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x6
	.uleb128 0x34
	.byte	0
	.uleb128 0x3
	.uleb128 0x8
	.uleb128 0x3a
	.uleb128 0x21
	.sleb128 1
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x2
	.uleb128 0x18
	.byte	0
	.byte	0
	.uleb128 0x7
	.uleb128 0x34
	.byte	0
	.uleb128 0x3
	.uleb128 0x8
	.uleb128 0x3a
	.uleb128 0x21
	.sleb128 1
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x3f
	.uleb128 0x19
	.uleb128 0x2
	.uleb128 0x18
	.byte	0
	.byte	0
	.uleb128 0x8
	.uleb128 0x2e
	.byte	0x1
	.uleb128 0x3f
	.uleb128 0x19
	.uleb128 0x3
	.uleb128 0x8
	.uleb128 0x3a
	.uleb128 0x21
	.sleb128 1
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x27
	.uleb128 0x19
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x11
	.uleb128 0x1
	.uleb128 0x12
	.uleb128 0x6
	.uleb128 0x40
	.uleb128 0x18
	.uleb128 0x7a
	.uleb128 0x19
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x9
	.uleb128 0x11
	.byte	0x1
	.uleb128 0x25
	.uleb128 0x8
	.uleb128 0x13
	.uleb128 0xb
	.uleb128 0x3
	.uleb128 0x1f
	.uleb128 0x1b
	.uleb128 0x1f
	.uleb128 0x11
	.uleb128 0x1
	.uleb128 0x12
	.uleb128 0x6
	.uleb128 0x10
	.uleb128 0x17
	.byte	0
	.byte	0
	.uleb128 0xa
	.uleb128 0x13
	.byte	0x1
	.uleb128 0x3
	.uleb128 0x8
	.uleb128 0xb
	.uleb128 0xb
	.uleb128 0x3a
	.uleb128 0xb
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0xb
	.uleb128 0x1
	.byte	0x1
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0xc
	.uleb128 0x21
	.byte	0
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x2f
	.uleb128 0xb
	.byte	0
	.byte	0
	.uleb128 0xd
	.uleb128 0x2e
	.byte	0x1
	.uleb128 0x3f
	.uleb128 0x19
	.uleb128 0x3
	.uleb128 0x8
	.uleb128 0x3a
	.uleb128 0xb
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x27
	.uleb128 0x19
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x3c
	.uleb128 0x19
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0xe
	.uleb128 0x5
	.byte	0
	.uleb128 0x49
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0xf
	.uleb128 0x18
	.byte	0
	.byte	0
	.byte	0
	.uleb128 0x10
	.uleb128 0x2e
	.byte	0x1
	.uleb128 0x3f
	.uleb128 0x19
	.uleb128 0x3
	.uleb128 0x8
	.uleb128 0x3a
	.uleb128 0xb
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x27
	.uleb128 0x19
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x11
	.uleb128 0x1
	.uleb128 0x12
	.uleb128 0x6
	.uleb128 0x40
	.uleb128 0x18
	.uleb128 0x7c
	.uleb128 0x19
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x11
	.uleb128 0x2e
	.byte	0x1
	.uleb128 0x3
	.uleb128 0x8
	.uleb128 0x3a
	.uleb128 0xb
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x27
	.uleb128 0x19
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x11
	.uleb128 0x1
	.uleb128 0x12
	.uleb128 0x6
	.uleb128 0x40
	.uleb128 0x18
	.uleb128 0x7a
	.uleb128 0x19
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x12
	.uleb128 0x2e
	.byte	0x1
	.uleb128 0x3f
	.uleb128 0x19
	.uleb128 0x3
	.uleb128 0x8
	.uleb128 0x3a
	.uleb128 0xb
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x27
	.uleb128 0x19
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x11
	.uleb128 0x1
	.uleb128 0x12
	.uleb128 0x6
	.uleb128 0x40
	.uleb128 0x18
	.uleb128 0x7a
	.uleb128 0x19
	.byte	0
	.byte	0
	.byte	0
	.section	.debug_aranges,"dr"
	.long	0x1c
	.word	0x2
	.secrel32	Ldebug_info0
	.byte	0x4
	.byte	0
	.word	0
	.word	0
	.long	Ltext0
	.long	Letext0-Ltext0
	.long	0
	.long	0
	.section	.debug_line,"dr"
Ldebug_line0:
	.section	.debug_str,"dr"
	.section	.debug_line_str,"dr"
LASF0:
	.ascii "w.c\0"
LASF1:
	.ascii "/tmp/h1b/seeds\0"
	.ident	"GCC: (GNU) 12-win32"
	.def	_printf;	.scl	2;	.type	32;	.endef
