4	.file	"s.c"
	.text
.Ltext0:
	.file 0 "/tmp/h1b/seeds" "s.c"
	.p2align 4
	.weak	hook
	.type	hook, @function
hook:
.LVL0:
.LFB0:
	.file 1 "s.c"
	.loc 1 6 39 view -0
	.cfi_startproc
	.loc 1 6 41 view .LVU1
	.loc 1 6 50 is_stmt 0 view .LVU2
	movl	4(%esp), %eax
	addl	$1, %eax
	.loc 1 6 55 view .LVU3
	ret
	.cfi_endproc
.LFE0:
	.size	hook, .-hook
	.p2align 4
	.globl	wide
	.hidden	wide
	.type	wide, @function
wide:
.LVL1:
.LFB1:
	.loc 1 7 80 is_stmt 1 view -0
	.cfi_startproc
	.loc 1 7 82 view .LVU5
	.loc 1 7 80 is_stmt 0 view .LVU6
	pushl	%esi
	.cfi_def_cfa_offset 8
	.cfi_offset 6, -8
	pushl	%ebx
	.cfi_def_cfa_offset 12
	.cfi_offset 3, -12
	.loc 1 7 80 view .LVU7
	movl	16(%esp), %ebx
	movl	12(%esp), %ecx
	movl	20(%esp), %eax
	.loc 1 7 91 view .LVU8
	movl	24(%esp), %edx
	movl	%ebx, %esi
	imull	%eax, %esi
	imull	%ecx, %edx
	addl	%edx, %esi
	mull	%ecx
	.loc 1 7 100 view .LVU9
	shrdl	$7, %ebx, %ecx
	sarl	$7, %ebx
	.loc 1 7 91 view .LVU10
	addl	%esi, %edx
	.loc 1 7 95 view .LVU11
	addl	%ecx, %eax
	adcl	%ebx, %edx
	.loc 1 7 107 view .LVU12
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
.LVL2:
.LFB3:
	.loc 1 9 17 is_stmt 1 view -0
	.cfi_startproc
	.loc 1 10 3 view .LVU14
	call	__x86.get_pc_thunk.cx
	addl	$_GLOBAL_OFFSET_TABLE_, %ecx
	.loc 1 9 17 is_stmt 0 view .LVU15
	movl	4(%esp), %edx
	movl	$-1, %eax
	cmpl	$5, %edx
	ja	.L5
	movl	CSWTCH.7@GOTOFF(%ecx,%edx,4), %eax
.L5:
	.loc 1 14 1 view .LVU16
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
.LVL3:
.LFB4:
	.loc 1 15 33 is_stmt 1 view -0
	.cfi_startproc
	.loc 1 16 3 view .LVU18
	.loc 1 17 3 view .LVU19
	.loc 1 15 33 is_stmt 0 view .LVU20
	leal	4(%esp), %ecx
	.cfi_def_cfa 1, 0
.LVL4:
	.loc 1 15 33 view .LVU21
	andl	$-16, %esp
	pushl	-4(%ecx)
	pushl	%ebp
	movl	%esp, %ebp
	.cfi_escape 0x10,0x5,0x2,0x75,0
	pushl	%edi
	pushl	%esi
	pushl	%ebx
	.cfi_escape 0x10,0x7,0x2,0x75,0x7c
	.cfi_escape 0x10,0x6,0x2,0x75,0x78
	.cfi_escape 0x10,0x3,0x2,0x75,0x74
	call	__x86.get_pc_thunk.bx
	addl	$_GLOBAL_OFFSET_TABLE_, %ebx
	pushl	%ecx
	.cfi_escape 0xf,0x3,0x75,0x70,0x6
	subl	$36, %esp
	.loc 1 15 33 view .LVU22
	movl	(%ecx), %edi
	movl	4(%ecx), %ecx
.LVL5:
	.loc 1 15 33 view .LVU23
	movl	%ecx, -36(%ebp)
	.loc 1 17 9 view .LVU24
	addl	%edi, calls.0@GOTOFF(%ebx)
	.loc 1 18 3 is_stmt 1 view .LVU25
	.loc 1 18 13 is_stmt 0 view .LVU26
	pushl	%edi
	call	pick@PLT
.LVL6:
	.loc 1 18 13 view .LVU27
	movl	%eax, %esi
	.loc 1 18 26 view .LVU28
	popl	%eax
	pushl	calls.0@GOTOFF(%ebx)
	call	hook@PLT
.LVL7:
	.loc 1 19 3 view .LVU29
	movl	%edi, -32(%ebp)
	fildl	-32(%ebp)
.LBB6:
.LBB7:
	.loc 1 8 51 view .LVU30
	flds	.LC0@GOTOFF(%ebx)
.LBE7:
.LBE6:
	.loc 1 18 24 view .LVU31
	addl	%eax, %esi
	.loc 1 18 11 view .LVU32
	movl	counter@GOT(%ebx), %eax
	movl	%esi, (%eax)
	.loc 1 19 3 is_stmt 1 view .LVU33
.LVL8:
.LBB10:
.LBI6:
	.loc 1 8 15 view .LVU34
.LBB8:
	.loc 1 8 42 view .LVU35
	.loc 1 8 42 is_stmt 0 view .LVU36
.LBE8:
.LBE10:
.LBB11:
.LBI11:
	.loc 1 7 49 is_stmt 1 view .LVU37
.LBB12:
	.loc 1 7 82 view .LVU38
	.loc 1 7 82 is_stmt 0 view .LVU39
.LBE12:
.LBE11:
	.loc 1 19 3 view .LVU40
	movl	%edi, %eax
.LBB15:
.LBB9:
	.loc 1 8 51 view .LVU41
	fmulp	%st, %st(1)
.LBE9:
.LBE15:
	.loc 1 19 3 view .LVU42
	cltd
.LBB16:
.LBB13:
	.loc 1 7 100 view .LVU43
	shrdl	$7, %edx, %eax
	sarl	$7, %edx
.LBE13:
.LBE16:
	.loc 1 19 3 view .LVU44
	fstpl	4(%esp)
.LBB17:
.LBB14:
	.loc 1 7 100 view .LVU45
	movl	%eax, -32(%ebp)
	.loc 1 7 91 view .LVU46
	movl	$1234567, %eax
	.loc 1 7 100 view .LVU47
	movl	%edx, -28(%ebp)
	.loc 1 7 91 view .LVU48
	imull	%edi
	.loc 1 7 95 view .LVU49
	addl	-32(%ebp), %eax
	adcl	-28(%ebp), %edx
.LBE14:
.LBE17:
	.loc 1 19 3 view .LVU50
	addl	$3, %esi
	movl	%edx, (%esp)
	pushl	%eax
	.loc 1 19 40 view .LVU51
	movl	$1431655766, %eax
	imull	%edi
	movl	%edi, %eax
	.loc 1 19 3 view .LVU52
	pushl	%esi
	.loc 1 19 34 view .LVU53
	movl	names@GOT(%ebx), %esi
	.loc 1 19 40 view .LVU54
	sarl	$31, %eax
	subl	%eax, %edx
	leal	(%edx,%edx,2), %eax
	subl	%eax, %edi
	.loc 1 19 3 view .LVU55
	leal	.LC1@GOTOFF(%ebx), %eax
	pushl	(%esi,%edi,4)
	pushl	%eax
	call	printf@PLT
.LVL9:
	.loc 1 20 3 is_stmt 1 view .LVU56
	.loc 1 20 17 is_stmt 0 view .LVU57
	movl	-36(%ebp), %ecx
	.loc 1 20 21 view .LVU58
	addl	$32, %esp
	.loc 1 20 17 view .LVU59
	movl	(%ecx), %eax
	.loc 1 20 21 view .LVU60
	cmpb	$0, (%eax)
	sete	%al
	.loc 1 21 1 view .LVU61
	leal	-16(%ebp), %esp
	popl	%ecx
	.cfi_restore 1
	.cfi_def_cfa 1, 0
	.loc 1 20 21 view .LVU62
	movzbl	%al, %eax
	.loc 1 21 1 view .LVU63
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
	.section	.data.rel.ro.local,"aw"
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
	.section	.text.__x86.get_pc_thunk.cx,"axG",@progbits,__x86.get_pc_thunk.cx,comdat
	.globl	__x86.get_pc_thunk.cx
	.hidden	__x86.get_pc_thunk.cx
	.type	__x86.get_pc_thunk.cx, @function
__x86.get_pc_thunk.cx:
.LFB5:
	.cfi_startproc
	movl	(%esp), %ecx
	ret
	.cfi_endproc
.LFE5:
	.section	.text.__x86.get_pc_thunk.bx,"axG",@progbits,__x86.get_pc_thunk.bx,comdat
	.globl	__x86.get_pc_thunk.bx
	.hidden	__x86.get_pc_thunk.bx
	.type	__x86.get_pc_thunk.bx, @function
__x86.get_pc_thunk.bx:
.LFB6:
	.cfi_startproc
	movl	(%esp), %ebx
	ret
	.cfi_endproc
.LFE6:
	.text
.Letext0:
	.section	.debug_info,"",@progbits
.Ldebug_info0:
	.long	0x271
	.value	0x5
	.byte	0x1
	.byte	0x4
	.long	.Ldebug_abbrev0
	.uleb128 0xd
	.long	.LASF17
	.byte	0x1d
	.long	.LASF0
	.long	.LASF1
	.long	.LLRL7
	.long	0
	.long	.Ldebug_line0
	.uleb128 0xe
	.byte	0x4
	.byte	0x5
	.string	"int"
	.uleb128 0x1
	.byte	0x8
	.byte	0x7
	.long	.LASF2
	.uleb128 0x1
	.byte	0x8
	.byte	0x4
	.long	.LASF3
	.uleb128 0xf
	.long	.LASF18
	.byte	0xc
	.byte	0x1
	.byte	0x2
	.byte	0x8
	.long	0x66
	.uleb128 0x4
	.string	"tag"
	.byte	0x15
	.long	0x66
	.byte	0
	.uleb128 0x4
	.string	"x"
	.byte	0x1e
	.long	0x26
	.byte	0x4
	.uleb128 0x4
	.string	"y"
	.byte	0x27
	.long	0x72
	.byte	0x8
	.byte	0
	.uleb128 0x1
	.byte	0x1
	.byte	0x6
	.long	.LASF4
	.uleb128 0x5
	.long	0x66
	.uleb128 0x1
	.byte	0x2
	.byte	0x5
	.long	.LASF5
	.uleb128 0x10
	.long	.LASF19
	.byte	0x1
	.byte	0x3
	.byte	0x15
	.long	0x3b
	.uleb128 0x11
	.long	0xa6
	.long	0x95
	.uleb128 0x12
	.long	0x9a
	.byte	0x2
	.byte	0
	.uleb128 0x5
	.long	0x85
	.uleb128 0x1
	.byte	0x4
	.byte	0x7
	.long	.LASF6
	.uleb128 0x6
	.long	0x6d
	.uleb128 0x5
	.long	0xa1
	.uleb128 0x9
	.long	.LASF7
	.byte	0x4
	.byte	0x13
	.long	0x95
	.uleb128 0x5
	.byte	0x3
	.long	names
	.uleb128 0x9
	.long	.LASF8
	.byte	0x5
	.byte	0x5
	.long	0x26
	.uleb128 0x5
	.byte	0x3
	.long	counter
	.uleb128 0x13
	.long	.LASF13
	.byte	0x1
	.byte	0x1
	.byte	0x5
	.long	0x26
	.long	0xe4
	.uleb128 0x14
	.long	0xa1
	.uleb128 0x15
	.byte	0
	.uleb128 0x7
	.long	.LASF9
	.byte	0xf
	.byte	0x5
	.long	0x26
	.long	.LFB4
	.long	.LFE4-.LFB4
	.uleb128 0x1
	.byte	0x9c
	.long	0x1a8
	.uleb128 0x16
	.long	.LASF11
	.byte	0x1
	.byte	0xf
	.byte	0xe
	.long	0x26
	.uleb128 0x2
	.byte	0x91
	.sleb128 0
	.uleb128 0x17
	.long	.LASF20
	.byte	0x1
	.byte	0xf
	.byte	0x1b
	.long	0x1a8
	.long	.LLST0
	.long	.LVUS0
	.uleb128 0x18
	.long	.LASF21
	.byte	0x1
	.byte	0x10
	.byte	0xe
	.long	0x26
	.uleb128 0x5
	.byte	0x3
	.long	calls.0
	.uleb128 0xa
	.long	0x1d8
	.long	.LBI6
	.byte	.LVU34
	.long	.LLRL1
	.long	0x15f
	.uleb128 0x2
	.long	0x1f2
	.long	.LLST2
	.long	.LVUS2
	.uleb128 0x2
	.long	0x1e9
	.long	.LLST3
	.long	.LVUS3
	.byte	0
	.uleb128 0xa
	.long	0x203
	.long	.LBI11
	.byte	.LVU37
	.long	.LLRL4
	.long	0x18c
	.uleb128 0x2
	.long	0x21d
	.long	.LLST5
	.long	.LVUS5
	.uleb128 0x2
	.long	0x214
	.long	.LLST6
	.long	.LVUS6
	.byte	0
	.uleb128 0x8
	.long	.LVL6
	.long	0x1b2
	.uleb128 0x8
	.long	.LVL7
	.long	0x22e
	.uleb128 0x8
	.long	.LVL9
	.long	0xcd
	.byte	0
	.uleb128 0x6
	.long	0x1ad
	.uleb128 0x6
	.long	0x66
	.uleb128 0x7
	.long	.LASF10
	.byte	0x9
	.byte	0x5
	.long	0x26
	.long	.LFB3
	.long	.LFE3-.LFB3
	.uleb128 0x1
	.byte	0x9c
	.long	0x1d8
	.uleb128 0xb
	.string	"n"
	.byte	0x9
	.byte	0xe
	.long	0x26
	.uleb128 0x2
	.byte	0x91
	.sleb128 0
	.byte	0
	.uleb128 0x19
	.long	.LASF22
	.byte	0x1
	.byte	0x8
	.byte	0xf
	.long	0x34
	.byte	0x1
	.long	0x1fc
	.uleb128 0x3
	.string	"f"
	.byte	0x8
	.byte	0x1b
	.long	0x1fc
	.uleb128 0x3
	.string	"d"
	.byte	0x8
	.byte	0x25
	.long	0x34
	.byte	0
	.uleb128 0x1
	.byte	0x4
	.byte	0x4
	.long	.LASF12
	.uleb128 0x1a
	.long	.LASF14
	.byte	0x1
	.byte	0x7
	.byte	0x31
	.long	0x227
	.byte	0x1
	.long	0x227
	.uleb128 0x3
	.string	"a"
	.byte	0x7
	.byte	0x40
	.long	0x227
	.uleb128 0x3
	.string	"b"
	.byte	0x7
	.byte	0x4d
	.long	0x227
	.byte	0
	.uleb128 0x1
	.byte	0x8
	.byte	0x5
	.long	.LASF15
	.uleb128 0x7
	.long	.LASF16
	.byte	0x6
	.byte	0x1b
	.long	0x26
	.long	.LFB0
	.long	.LFE0-.LFB0
	.uleb128 0x1
	.byte	0x9c
	.long	0x254
	.uleb128 0xb
	.string	"v"
	.byte	0x6
	.byte	0x24
	.long	0x26
	.uleb128 0x2
	.byte	0x91
	.sleb128 0
	.byte	0
	.uleb128 0x1b
	.long	0x203
	.long	.LFB1
	.long	.LFE1-.LFB1
	.uleb128 0x1
	.byte	0x9c
	.uleb128 0xc
	.long	0x214
	.uleb128 0x2
	.byte	0x91
	.sleb128 0
	.uleb128 0xc
	.long	0x21d
	.uleb128 0x2
	.byte	0x91
	.sleb128 8
	.byte	0
	.byte	0
	.section	.debug_abbrev,"",@progbits
.Ldebug_abbrev0:
	.uleb128 0x1
	.uleb128 0x24
	.byte	0
	.uleb128 0xb
	.uleb128 0xb
	.uleb128 0x3e
	.uleb128 0xb
	.uleb128 0x3
	.uleb128 0xe
	.byte	0
	.byte	0
	.uleb128 0x2
	.uleb128 0x5
	.byte	0
	.uleb128 0x31
	.uleb128 0x13
	.uleb128 0x2
	.uleb128 0x17
	.uleb128 0x2137
	.uleb128 0x17
	.byte	0
	.byte	0
	.uleb128 0x3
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
	.byte	0
	.byte	0
	.uleb128 0x4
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
	.uleb128 0x5
	.uleb128 0x26
	.byte	0
	.uleb128 0x49
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x6
	.uleb128 0xf
	.byte	0
	.uleb128 0xb
	.uleb128 0x21
	.sleb128 4
	.uleb128 0x49
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x7
	.uleb128 0x2e
	.byte	0x1
	.uleb128 0x3f
	.uleb128 0x19
	.uleb128 0x3
	.uleb128 0xe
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
	.uleb128 0x8
	.uleb128 0x48
	.byte	0
	.uleb128 0x7d
	.uleb128 0x1
	.uleb128 0x7f
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x9
	.uleb128 0x34
	.byte	0
	.uleb128 0x3
	.uleb128 0xe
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
	.uleb128 0xa
	.uleb128 0x1d
	.byte	0x1
	.uleb128 0x31
	.uleb128 0x13
	.uleb128 0x52
	.uleb128 0x1
	.uleb128 0x2138
	.uleb128 0xb
	.uleb128 0x55
	.uleb128 0x17
	.uleb128 0x58
	.uleb128 0x21
	.sleb128 1
	.uleb128 0x59
	.uleb128 0x21
	.sleb128 19
	.uleb128 0x57
	.uleb128 0x21
	.sleb128 3
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0xb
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
	.uleb128 0xc
	.uleb128 0x5
	.byte	0
	.uleb128 0x31
	.uleb128 0x13
	.uleb128 0x2
	.uleb128 0x18
	.byte	0
	.byte	0
	.uleb128 0xd
	.uleb128 0x11
	.byte	0x1
	.uleb128 0x25
	.uleb128 0xe
	.uleb128 0x13
	.uleb128 0xb
	.uleb128 0x3
	.uleb128 0x1f
	.uleb128 0x1b
	.uleb128 0x1f
	.uleb128 0x55
	.uleb128 0x17
	.uleb128 0x11
	.uleb128 0x1
	.uleb128 0x10
	.uleb128 0x17
	.byte	0
	.byte	0
	.uleb128 0xe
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
	.uleb128 0xf
	.uleb128 0x13
	.byte	0x1
	.uleb128 0x3
	.uleb128 0xe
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
	.uleb128 0x10
	.uleb128 0x34
	.byte	0
	.uleb128 0x3
	.uleb128 0xe
	.uleb128 0x3a
	.uleb128 0xb
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x49
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x11
	.uleb128 0x1
	.byte	0x1
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x12
	.uleb128 0x21
	.byte	0
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x2f
	.uleb128 0xb
	.byte	0
	.byte	0
	.uleb128 0x13
	.uleb128 0x2e
	.byte	0x1
	.uleb128 0x3f
	.uleb128 0x19
	.uleb128 0x3
	.uleb128 0xe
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
	.uleb128 0x14
	.uleb128 0x5
	.byte	0
	.uleb128 0x49
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x15
	.uleb128 0x18
	.byte	0
	.byte	0
	.byte	0
	.uleb128 0x16
	.uleb128 0x5
	.byte	0
	.uleb128 0x3
	.uleb128 0xe
	.uleb128 0x3a
	.uleb128 0xb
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
	.uleb128 0x17
	.uleb128 0x5
	.byte	0
	.uleb128 0x3
	.uleb128 0xe
	.uleb128 0x3a
	.uleb128 0xb
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x2
	.uleb128 0x17
	.uleb128 0x2137
	.uleb128 0x17
	.byte	0
	.byte	0
	.uleb128 0x18
	.uleb128 0x34
	.byte	0
	.uleb128 0x3
	.uleb128 0xe
	.uleb128 0x3a
	.uleb128 0xb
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
	.uleb128 0x19
	.uleb128 0x2e
	.byte	0x1
	.uleb128 0x3
	.uleb128 0xe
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
	.uleb128 0x20
	.uleb128 0xb
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x1a
	.uleb128 0x2e
	.byte	0x1
	.uleb128 0x3f
	.uleb128 0x19
	.uleb128 0x3
	.uleb128 0xe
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
	.uleb128 0x20
	.uleb128 0xb
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x1b
	.uleb128 0x2e
	.byte	0x1
	.uleb128 0x31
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
	.section	.debug_loclists,"",@progbits
	.long	.Ldebug_loc3-.Ldebug_loc2
.Ldebug_loc2:
	.value	0x5
	.byte	0x4
	.byte	0
	.long	0
.Ldebug_loc0:
.LVUS0:
	.uleb128 0
	.uleb128 .LVU21
	.uleb128 .LVU21
	.uleb128 .LVU23
	.uleb128 .LVU23
	.uleb128 .LVU27
	.uleb128 .LVU27
	.uleb128 0
.LLST0:
	.byte	0x6
	.long	.LVL3
	.byte	0x4
	.uleb128 .LVL3-.LVL3
	.uleb128 .LVL4-.LVL3
	.uleb128 0x2
	.byte	0x91
	.sleb128 4
	.byte	0x4
	.uleb128 .LVL4-.LVL3
	.uleb128 .LVL5-.LVL3
	.uleb128 0x2
	.byte	0x71
	.sleb128 4
	.byte	0x4
	.uleb128 .LVL5-.LVL3
	.uleb128 .LVL6-1-.LVL3
	.uleb128 0x5
	.byte	0x75
	.sleb128 -16
	.byte	0x6
	.byte	0x23
	.uleb128 0x4
	.byte	0x4
	.uleb128 .LVL6-1-.LVL3
	.uleb128 .LFE4-.LVL3
	.uleb128 0x2
	.byte	0x91
	.sleb128 4
	.byte	0
.LVUS2:
	.uleb128 .LVU34
	.uleb128 .LVU36
.LLST2:
	.byte	0x8
	.long	.LVL8
	.uleb128 .LVL8-.LVL8
	.uleb128 0x7
	.byte	0x77
	.sleb128 0
	.byte	0xa8
	.uleb128 0x26
	.byte	0xa8
	.uleb128 0x34
	.byte	0x9f
	.byte	0
.LVUS3:
	.uleb128 .LVU34
	.uleb128 .LVU36
.LLST3:
	.byte	0x8
	.long	.LVL8
	.uleb128 .LVL8-.LVL8
	.uleb128 0x6
	.byte	0x9e
	.uleb128 0x4
	.long	0x3fc00000
	.byte	0
.LVUS5:
	.uleb128 .LVU36
	.uleb128 .LVU39
.LLST5:
	.byte	0x8
	.long	.LVL8
	.uleb128 .LVL8-.LVL8
	.uleb128 0xa
	.byte	0x9e
	.uleb128 0x8
	.quad	0x12d687
	.byte	0
.LVUS6:
	.uleb128 .LVU36
	.uleb128 .LVU39
.LLST6:
	.byte	0x8
	.long	.LVL8
	.uleb128 .LVL8-.LVL8
	.uleb128 0x7
	.byte	0x77
	.sleb128 0
	.byte	0xa8
	.uleb128 0x26
	.byte	0xa8
	.uleb128 0x2d
	.byte	0x9f
	.byte	0
.Ldebug_loc3:
	.section	.debug_aranges,"",@progbits
	.long	0x24
	.value	0x2
	.long	.Ldebug_info0
	.byte	0x4
	.byte	0
	.value	0
	.value	0
	.long	.Ltext0
	.long	.Letext0-.Ltext0
	.long	.LFB4
	.long	.LFE4-.LFB4
	.long	0
	.long	0
	.section	.debug_rnglists,"",@progbits
.Ldebug_ranges0:
	.long	.Ldebug_ranges3-.Ldebug_ranges2
.Ldebug_ranges2:
	.value	0x5
	.byte	0x4
	.byte	0
	.long	0
.LLRL1:
	.byte	0x5
	.long	.LBB6
	.byte	0x4
	.uleb128 .LBB6-.LBB6
	.uleb128 .LBE6-.LBB6
	.byte	0x4
	.uleb128 .LBB10-.LBB6
	.uleb128 .LBE10-.LBB6
	.byte	0x4
	.uleb128 .LBB15-.LBB6
	.uleb128 .LBE15-.LBB6
	.byte	0
.LLRL4:
	.byte	0x5
	.long	.LBB11
	.byte	0x4
	.uleb128 .LBB11-.LBB11
	.uleb128 .LBE11-.LBB11
	.byte	0x4
	.uleb128 .LBB16-.LBB11
	.uleb128 .LBE16-.LBB11
	.byte	0x4
	.uleb128 .LBB17-.LBB11
	.uleb128 .LBE17-.LBB11
	.byte	0
.LLRL7:
	.byte	0x7
	.long	.Ltext0
	.uleb128 .Letext0-.Ltext0
	.byte	0x7
	.long	.LFB4
	.uleb128 .LFE4-.LFB4
	.byte	0
.Ldebug_ranges3:
	.section	.debug_line,"",@progbits
.Ldebug_line0:
	.section	.debug_str,"MS",@progbits,1
.LASF15:
	.string	"long long int"
.LASF6:
	.string	"unsigned int"
.LASF9:
	.string	"main"
.LASF19:
	.string	"origin"
.LASF10:
	.string	"pick"
.LASF2:
	.string	"long long unsigned int"
.LASF21:
	.string	"calls"
.LASF14:
	.string	"wide"
.LASF4:
	.string	"char"
.LASF16:
	.string	"hook"
.LASF3:
	.string	"double"
.LASF18:
	.string	"point"
.LASF11:
	.string	"argc"
.LASF8:
	.string	"counter"
.LASF13:
	.string	"printf"
.LASF17:
	.string	"GNU C17 12.2.0 -m32 -mtune=generic -march=i686 -g -O2 -fPIC -fasynchronous-unwind-tables"
.LASF20:
	.string	"argv"
.LASF12:
	.string	"float"
.LASF7:
	.string	"names"
.LASF5:
	.string	"short int"
.LASF22:
	.string	"scale"
	.section	.debug_line_str,"MS",@progbits,1
.LASF0:
	.string	"s.c"
.LASF1:
	.string	"/tmp/h1b/seeds"
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
