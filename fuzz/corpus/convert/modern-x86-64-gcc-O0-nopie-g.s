<	.file	"structs.c"
	.text
.Ltext0:
	.file 0 "/tmp/pad64" "/work/wt/elf64/tests/e2e/c/structs.c"
	.data
	.align 32
	.type	table, @object
	.size	table, 128
table:
	.byte	97
	.zero	3
	.long	1
	.value	2
	.zero	6
	.long	0
	.long	1074528256
	.string	"one"
	.zero	1
	.zero	3
	.byte	98
	.zero	3
	.long	-7
	.zero	24
	.zero	32
	.byte	100
	.zero	15
	.long	0
	.long	-1076887552
	.string	"four"
	.zero	3
	.align 32
	.type	deep, @object
	.size	deep, 48
deep:
	.byte	110
	.zero	3
	.long	99
	.value	-3
	.zero	6
	.long	536870912
	.long	1107468383
	.string	"deep"
	.zero	3
	.string	"\001\002"
	.zero	5
	.quad	-123456789012345
	.section	.rodata
	.align 16
	.type	packed, @object
	.size	packed, 24
packed:
	.byte	37
	.byte	95
	.zero	2
	.byte	112
	.byte	17
	.byte	3
	.zero	1
	.byte	255
	.byte	63
	.zero	2
	.byte	255
	.byte	255
	.byte	1
	.zero	1
	.byte	8
	.byte	64
	.zero	2
	.byte	1
	.byte	0
	.byte	2
	.zero	1
	.text
	.type	counter, @function
counter:
.LFB0:
	.file 1 "/work/wt/elf64/tests/e2e/c/structs.c"
	.loc 1 41 26
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rsp, %rbp
	.cfi_def_cfa_register 6
	.loc 1 44 24
	movl	calls.1(%rip), %ecx
	movslq	%ecx, %rax
	imulq	$1431655766, %rax, %rax
	shrq	$32, %rax
	movq	%rax, %rdx
	movl	%ecx, %eax
	sarl	$31, %eax
	subl	%eax, %edx
	movl	%edx, %eax
	addl	%eax, %eax
	addl	%edx, %eax
	subl	%eax, %ecx
	movl	%ecx, %edx
	.loc 1 44 17
	movslq	%edx, %rax
	movzbl	marks.0(%rax), %eax
	movsbl	%al, %eax
	.loc 1 44 35
	leal	-119(%rax), %edx
	.loc 1 44 9
	movl	calls.1(%rip), %eax
	addl	%edx, %eax
	movl	%eax, calls.1(%rip)
	.loc 1 45 10
	movl	calls.1(%rip), %eax
	.loc 1 46 1
	popq	%rbp
	.cfi_def_cfa 7, 8
	ret
	.cfi_endproc
.LFE0:
	.size	counter, .-counter
	.type	bytes_sum, @function
bytes_sum:
.LFB1:
	.loc 1 48 58
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rsp, %rbp
	.cfi_def_cfa_register 6
	movq	%rdi, -40(%rbp)
	movq	%rsi, -48(%rbp)
	.loc 1 49 24
	movq	-40(%rbp), %rax
	movq	%rax, -24(%rbp)
	.loc 1 50 12
	movl	$0, -4(%rbp)
.LBB2:
	.loc 1 51 15
	movq	$0, -16(%rbp)
	.loc 1 51 3
	jmp	.L4
.L5:
	.loc 1 51 47 discriminator 3
	movl	-4(%rbp), %edx
	movl	%edx, %eax
	sall	$5, %eax
	subl	%edx, %eax
	movl	%eax, %ecx
	.loc 1 51 59 discriminator 3
	movq	-24(%rbp), %rdx
	movq	-16(%rbp), %rax
	addq	%rdx, %rax
	movzbl	(%rax), %eax
	movzbl	%al, %eax
	.loc 1 51 41 discriminator 3
	addl	%ecx, %eax
	movl	%eax, -4(%rbp)
	.loc 1 51 33 discriminator 3
	addq	$1, -16(%rbp)
.L4:
	.loc 1 51 24 discriminator 1
	movq	-16(%rbp), %rax
	cmpq	-48(%rbp), %rax
	jb	.L5
.LBE2:
	.loc 1 52 10
	movl	-4(%rbp), %eax
	.loc 1 53 1
	popq	%rbp
	.cfi_def_cfa 7, 8
	ret
	.cfi_endproc
.LFE1:
	.size	bytes_sum, .-bytes_sum
	.section	.rodata
.LC0:
	.string	"sizes %u %u %u\n"
.LC1:
	.string	"offsets %u %u %u %u\n"
.LC2:
	.string	"table[%d] %c %d %d %.3f '%s'\n"
	.align 8
.LC3:
	.string	"deep %c %d %.1f %s %u%u%u %lld\n"
.LC4:
	.string	"bits %u %u %d %u %u\n"
.LC5:
	.string	"changed %u %d %u\n"
.LC6:
	.string	"counter %d\n"
.LC7:
	.string	"copy %c %s\n"
.LC8:
	.string	"sum %u\n"
	.text
	.globl	main
	.type	main, @function
main:
.LFB2:
	.loc 1 55 16
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rsp, %rbp
	.cfi_def_cfa_register 6
	pushq	%rbx
	subq	$72, %rsp
	.cfi_offset 3, -24
	.loc 1 56 3
	movl	$8, %ecx
	movl	$48, %edx
	movl	$32, %esi
	movl	$.LC0, %edi
	movl	$0, %eax
	call	printf
	.loc 1 58 3
	movl	$40, %r8d
	movl	$24, %ecx
	movl	$16, %edx
	movl	$4, %esi
	movl	$.LC1, %edi
	movl	$0, %eax
	call	printf
.LBB3:
	.loc 1 61 12
	movl	$0, -20(%rbp)
	.loc 1 61 3
	jmp	.L8
.L11:
	.loc 1 63 51
	movl	-20(%rbp), %eax
	cltq
	salq	$5, %rax
	addq	$16, %rax
	addq	$table, %rax
	leaq	8(%rax), %r8
	.loc 1 62 5
	movl	-20(%rbp), %eax
	cltq
	salq	$5, %rax
	addq	$table+16, %rax
	movq	(%rax), %rcx
	.loc 1 63 20
	movl	-20(%rbp), %eax
	cltq
	salq	$5, %rax
	addq	$table+8, %rax
	movzwl	(%rax), %eax
	.loc 1 62 5
	movswl	%ax, %edi
	movl	-20(%rbp), %eax
	cltq
	salq	$5, %rax
	addq	$table+4, %rax
	movl	(%rax), %edx
	.loc 1 62 57
	movl	-20(%rbp), %eax
	cltq
	salq	$5, %rax
	addq	$table, %rax
	movzbl	(%rax), %eax
	.loc 1 62 5
	testb	%al, %al
	je	.L9
	.loc 1 62 72 discriminator 1
	movl	-20(%rbp), %eax
	cltq
	salq	$5, %rax
	addq	$table, %rax
	movzbl	(%rax), %eax
	.loc 1 62 5 discriminator 1
	movsbl	%al, %eax
	jmp	.L10
.L9:
	.loc 1 62 5 is_stmt 0 discriminator 2
	movl	$45, %eax
.L10:
	.loc 1 62 5 discriminator 4
	movl	-20(%rbp), %esi
	movq	%r8, %r9
	movq	%rcx, %xmm0
	movl	%edi, %r8d
	movl	%edx, %ecx
	movl	%eax, %edx
	movl	$.LC2, %edi
	movl	$1, %eax
	call	printf
	.loc 1 61 27 is_stmt 1 discriminator 4
	addl	$1, -20(%rbp)
.L8:
	.loc 1 61 21 discriminator 2
	cmpl	$3, -20(%rbp)
	jle	.L11
.LBE3:
	.loc 1 64 3
	movq	deep+40(%rip), %rdi
	.loc 1 65 67
	movzbl	deep+34(%rip), %eax
	.loc 1 64 3
	movzbl	%al, %ecx
	.loc 1 65 52
	movzbl	deep+33(%rip), %eax
	.loc 1 64 3
	movzbl	%al, %r9d
	.loc 1 65 37
	movzbl	deep+32(%rip), %eax
	.loc 1 64 3
	movzbl	%al, %r8d
	movq	deep+16(%rip), %rsi
	movl	deep+4(%rip), %edx
	.loc 1 64 56
	movzbl	deep(%rip), %eax
	.loc 1 64 3
	movsbl	%al, %eax
	pushq	%rdi
	pushq	%rcx
	movl	$deep+24, %ecx
	movq	%rsi, %xmm0
	movl	%eax, %esi
	movl	$.LC3, %edi
	movl	$1, %eax
	call	printf
	addq	$16, %rsp
	.loc 1 66 12
	movl	$0, -24(%rbp)
.LBB4:
	.loc 1 67 12
	movl	$0, -28(%rbp)
	.loc 1 67 3
	jmp	.L12
.L13:
	.loc 1 69 21 discriminator 3
	movl	-28(%rbp), %eax
	cltq
	movzbl	packed+6(,%rax,8), %eax
	shrb	%al
	andl	$1, %eax
	.loc 1 68 5 discriminator 3
	movzbl	%al, %esi
	.loc 1 68 91 discriminator 3
	movl	-28(%rbp), %eax
	cltq
	movl	packed+4(,%rax,8), %eax
	andl	$131071, %eax
	.loc 1 68 5 discriminator 3
	movl	%eax, %edi
	.loc 1 68 76 discriminator 3
	movl	-28(%rbp), %eax
	cltq
	movzbl	packed+1(,%rax,8), %eax
	addl	%eax, %eax
	sarb	$3, %al
	.loc 1 68 5 discriminator 3
	movsbl	%al, %ecx
	.loc 1 68 61 discriminator 3
	movl	-28(%rbp), %eax
	cltq
	movzwl	packed(,%rax,8), %eax
	shrw	$3, %ax
	andl	$127, %eax
	.loc 1 68 5 discriminator 3
	movzbl	%al, %edx
	.loc 1 68 46 discriminator 3
	movl	-28(%rbp), %eax
	cltq
	movzbl	packed(,%rax,8), %eax
	andl	$7, %eax
	.loc 1 68 5 discriminator 3
	movzbl	%al, %eax
	movl	%esi, %r9d
	movl	%edi, %r8d
	movl	%eax, %esi
	movl	$.LC4, %edi
	movl	$0, %eax
	call	printf
	.loc 1 70 21 discriminator 3
	movl	-28(%rbp), %eax
	cltq
	movzbl	packed(,%rax,8), %eax
	andl	$7, %eax
	movzbl	%al, %edx
	.loc 1 70 37 discriminator 3
	movl	-28(%rbp), %eax
	cltq
	movzwl	packed(,%rax,8), %eax
	shrw	$3, %ax
	andl	$127, %eax
	movzbl	%al, %eax
	.loc 1 70 26 discriminator 3
	addl	%edx, %eax
	movl	%eax, %edx
	.loc 1 70 63 discriminator 3
	movl	-28(%rbp), %eax
	cltq
	movzbl	packed+1(,%rax,8), %eax
	addl	%eax, %eax
	sarb	$3, %al
	.loc 1 70 44 discriminator 3
	movsbl	%al, %eax
	.loc 1 70 42 discriminator 3
	addl	%eax, %edx
	.loc 1 70 79 discriminator 3
	movl	-28(%rbp), %eax
	cltq
	movl	packed+4(,%rax,8), %eax
	andl	$131071, %eax
	.loc 1 70 68 discriminator 3
	addl	%edx, %eax
	.loc 1 70 9 discriminator 3
	addl	%eax, -24(%rbp)
	.loc 1 67 27 discriminator 3
	addl	$1, -28(%rbp)
.L12:
	.loc 1 67 21 discriminator 1
	cmpl	$2, -28(%rbp)
	jle	.L13
.LBE4:
	.loc 1 72 15
	movq	packed+8(%rip), %rax
	movq	%rax, -44(%rbp)
	.loc 1 73 10
	movzwl	-44(%rbp), %eax
	shrw	$3, %ax
	andl	$127, %eax
	.loc 1 73 15
	subl	$27, %eax
	andl	$127, %eax
	movzbl	%al, %eax
	andl	$127, %eax
	leal	0(,%rax,8), %edx
	movzwl	-44(%rbp), %eax
	andw	$-1017, %ax
	orl	%edx, %eax
	movw	%ax, -44(%rbp)
	.loc 1 74 15
	movzbl	-43(%rbp), %eax
	orl	$124, %eax
	movb	%al, -43(%rbp)
	.loc 1 75 10
	movl	-40(%rbp), %eax
	andl	$131071, %eax
	.loc 1 75 16
	xorl	$21845, %eax
	andl	$131071, %eax
	movl	%eax, %edx
	movl	-40(%rbp), %eax
	andl	$-131072, %eax
	orl	%edx, %eax
	movl	%eax, -40(%rbp)
	.loc 1 76 65
	movl	-40(%rbp), %eax
	andl	$131071, %eax
	.loc 1 76 3
	movl	%eax, %ecx
	.loc 1 76 52
	movzbl	-43(%rbp), %eax
	addl	%eax, %eax
	sarb	$3, %al
	.loc 1 76 3
	movsbl	%al, %edx
	.loc 1 76 39
	movzwl	-44(%rbp), %eax
	shrw	$3, %ax
	andl	$127, %eax
	.loc 1 76 3
	movzbl	%al, %eax
	movl	%eax, %esi
	movl	$.LC5, %edi
	movl	$0, %eax
	call	printf
	.loc 1 77 7
	movl	$0, -32(%rbp)
.LBB5:
	.loc 1 78 12
	movl	$0, -36(%rbp)
	.loc 1 78 3
	jmp	.L14
.L15:
	.loc 1 78 38 discriminator 3
	call	counter
	movl	%eax, -32(%rbp)
	.loc 1 78 27 discriminator 3
	addl	$1, -36(%rbp)
.L14:
	.loc 1 78 21 discriminator 1
	cmpl	$4, -36(%rbp)
	jle	.L15
.LBE5:
	.loc 1 79 3
	movl	-32(%rbp), %eax
	movl	%eax, %esi
	movl	$.LC6, %edi
	movl	$0, %eax
	call	printf
	.loc 1 80 17
	movq	table+32(%rip), %rax
	movq	table+40(%rip), %rdx
	movq	%rax, -80(%rbp)
	movq	%rdx, -72(%rbp)
	movq	table+48(%rip), %rax
	movq	table+56(%rip), %rdx
	movq	%rax, -64(%rbp)
	movq	%rdx, -56(%rbp)
	.loc 1 81 16
	movb	$113, -56(%rbp)
	.loc 1 82 30
	movzbl	-80(%rbp), %eax
	.loc 1 82 3
	movsbl	%al, %eax
	leaq	-80(%rbp), %rdx
	addq	$24, %rdx
	movl	%eax, %esi
	movl	$.LC7, %edi
	movl	$0, %eax
	call	printf
	.loc 1 83 10
	movl	$5, %esi
	movl	$table+24, %edi
	call	bytes_sum
	movl	%eax, %ebx
	.loc 1 83 59
	movl	$3, %esi
	movl	$deep+32, %edi
	call	bytes_sum
	.loc 1 83 57
	addl	%ebx, %eax
	.loc 1 83 7
	addl	%eax, -24(%rbp)
	.loc 1 84 3
	movl	-24(%rbp), %eax
	movl	%eax, %esi
	movl	$.LC8, %edi
	movl	$0, %eax
	call	printf
	.loc 1 85 25
	movl	-24(%rbp), %ecx
	movl	%ecx, %eax
	imulq	$613566757, %rax, %rax
	shrq	$32, %rax
	movl	%ecx, %edx
	subl	%eax, %edx
	shrl	%edx
	addl	%edx, %eax
	shrl	$2, %eax
	movl	%eax, %edx
	sall	$3, %edx
	subl	%eax, %edx
	movl	%ecx, %eax
	subl	%edx, %eax
	.loc 1 85 13
	addl	$20, %eax
	.loc 1 86 1
	movq	-8(%rbp), %rbx
	leave
	.cfi_def_cfa 7, 8
	ret
	.cfi_endproc
.LFE2:
	.size	main, .-main
	.data
	.align 4
	.type	calls.1, @object
	.size	calls.1, 4
calls.1:
	.long	40
	.section	.rodata
	.type	marks.0, @object
	.size	marks.0, 4
marks.0:
	.string	"xyz"
	.text
.Letext0:
	.file 2 "/usr/lib/gcc/x86_64-linux-gnu/12/include/stddef.h"
	.file 3 "/usr/include/stdio.h"
	.section	.debug_info,"",@progbits
.Ldebug_info0:
	.long	0x3a0
	.value	0x5
	.byte	0x1
	.byte	0x8
	.long	.Ldebug_abbrev0
	.uleb128 0x11
	.long	.LASF36
	.byte	0x1d
	.long	.LASF0
	.long	.LASF1
	.quad	.Ltext0
	.quad	.Letext0-.Ltext0
	.long	.Ldebug_line0
	.uleb128 0x1
	.byte	0x8
	.byte	0x5
	.long	.LASF2
	.uleb128 0x12
	.long	.LASF37
	.byte	0x2
	.byte	0xd6
	.byte	0x17
	.long	0x41
	.uleb128 0x1
	.byte	0x8
	.byte	0x7
	.long	.LASF3
	.uleb128 0x13
	.byte	0x4
	.byte	0x5
	.string	"int"
	.uleb128 0x1
	.byte	0x8
	.byte	0x5
	.long	.LASF4
	.uleb128 0x1
	.byte	0x10
	.byte	0x4
	.long	.LASF5
	.uleb128 0x1
	.byte	0x4
	.byte	0x7
	.long	.LASF6
	.uleb128 0x1
	.byte	0x1
	.byte	0x8
	.long	.LASF7
	.uleb128 0x5
	.long	0x64
	.uleb128 0x1
	.byte	0x2
	.byte	0x7
	.long	.LASF8
	.uleb128 0x1
	.byte	0x1
	.byte	0x6
	.long	.LASF9
	.uleb128 0x1
	.byte	0x2
	.byte	0x5
	.long	.LASF10
	.uleb128 0x1
	.byte	0x1
	.byte	0x6
	.long	.LASF11
	.uleb128 0x5
	.long	0x85
	.uleb128 0x8
	.long	.LASF17
	.byte	0x20
	.byte	0x6
	.long	0xd9
	.uleb128 0xb
	.string	"tag"
	.byte	0x7
	.byte	0x8
	.long	0x85
	.byte	0
	.uleb128 0x3
	.long	.LASF12
	.byte	0x8
	.byte	0x7
	.long	0x48
	.byte	0x4
	.uleb128 0x3
	.long	.LASF13
	.byte	0x9
	.byte	0x9
	.long	0x7e
	.byte	0x8
	.uleb128 0x3
	.long	.LASF14
	.byte	0xa
	.byte	0xa
	.long	0xd9
	.byte	0x10
	.uleb128 0x3
	.long	.LASF15
	.byte	0xb
	.byte	0x8
	.long	0xe0
	.byte	0x18
	.byte	0
	.uleb128 0x1
	.byte	0x8
	.byte	0x4
	.long	.LASF16
	.uleb128 0x6
	.long	0x85
	.long	0xf0
	.uleb128 0x7
	.long	0x41
	.byte	0x4
	.byte	0
	.uleb128 0x8
	.long	.LASF18
	.byte	0x30
	.byte	0xe
	.long	0x120
	.uleb128 0x3
	.long	.LASF19
	.byte	0xf
	.byte	0x11
	.long	0x91
	.byte	0
	.uleb128 0x3
	.long	.LASF20
	.byte	0x10
	.byte	0x11
	.long	0x120
	.byte	0x20
	.uleb128 0xb
	.string	"big"
	.byte	0x11
	.byte	0xd
	.long	0x4f
	.byte	0x28
	.byte	0
	.uleb128 0x6
	.long	0x64
	.long	0x130
	.uleb128 0x7
	.long	0x41
	.byte	0x2
	.byte	0
	.uleb128 0x8
	.long	.LASF21
	.byte	0x8
	.byte	0x14
	.long	0x17d
	.uleb128 0x9
	.string	"low"
	.byte	0x15
	.byte	0xc
	.long	0x5d
	.byte	0x3
	.byte	0
	.uleb128 0x9
	.string	"mid"
	.byte	0x16
	.byte	0xc
	.long	0x5d
	.byte	0x7
	.byte	0x3
	.uleb128 0x9
	.string	"neg"
	.byte	0x17
	.byte	0xa
	.long	0x48
	.byte	0x5
	.byte	0xa
	.uleb128 0xc
	.long	.LASF22
	.byte	0x19
	.byte	0xc
	.long	0x5d
	.byte	0x11
	.byte	0x20
	.uleb128 0xc
	.long	.LASF23
	.byte	0x1a
	.byte	0x11
	.long	0x64
	.byte	0x1
	.byte	0x31
	.byte	0
	.uleb128 0x5
	.long	0x130
	.uleb128 0x6
	.long	0x91
	.long	0x192
	.uleb128 0x7
	.long	0x41
	.byte	0x3
	.byte	0
	.uleb128 0x2
	.long	.LASF24
	.byte	0x1d
	.byte	0x16
	.long	0x182
	.uleb128 0x9
	.byte	0x3
	.quad	table
	.uleb128 0x2
	.long	.LASF25
	.byte	0x23
	.byte	0x16
	.long	0xf0
	.uleb128 0x9
	.byte	0x3
	.quad	deep
	.uleb128 0x6
	.long	0x17d
	.long	0x1cc
	.uleb128 0x7
	.long	0x41
	.byte	0x2
	.byte	0
	.uleb128 0x5
	.long	0x1bc
	.uleb128 0x2
	.long	.LASF26
	.byte	0x25
	.byte	0x1a
	.long	0x1cc
	.uleb128 0x9
	.byte	0x3
	.quad	packed
	.uleb128 0x14
	.long	.LASF38
	.byte	0x3
	.value	0x164
	.byte	0xc
	.long	0x48
	.long	0x1fe
	.uleb128 0x15
	.long	0x1fe
	.uleb128 0x16
	.byte	0
	.uleb128 0xa
	.long	0x8c
	.uleb128 0x17
	.long	.LASF39
	.byte	0x1
	.byte	0x37
	.byte	0x5
	.long	0x48
	.quad	.LFB2
	.quad	.LFE2-.LFB2
	.uleb128 0x1
	.byte	0x9c
	.long	0x2c1
	.uleb128 0x4
	.string	"sum"
	.byte	0x42
	.byte	0xc
	.long	0x5d
	.uleb128 0x2
	.byte	0x91
	.sleb128 -40
	.uleb128 0x2
	.long	.LASF27
	.byte	0x48
	.byte	0xf
	.long	0x130
	.uleb128 0x2
	.byte	0x91
	.sleb128 -60
	.uleb128 0x2
	.long	.LASF23
	.byte	0x4d
	.byte	0x7
	.long	0x48
	.uleb128 0x2
	.byte	0x91
	.sleb128 -48
	.uleb128 0x2
	.long	.LASF28
	.byte	0x50
	.byte	0x11
	.long	0x91
	.uleb128 0x3
	.byte	0x91
	.sleb128 -96
	.uleb128 0xd
	.quad	.LBB3
	.quad	.LBE3-.LBB3
	.long	0x280
	.uleb128 0x4
	.string	"i"
	.byte	0x3d
	.byte	0xc
	.long	0x48
	.uleb128 0x2
	.byte	0x91
	.sleb128 -36
	.byte	0
	.uleb128 0xd
	.quad	.LBB4
	.quad	.LBE4-.LBB4
	.long	0x2a2
	.uleb128 0x4
	.string	"i"
	.byte	0x43
	.byte	0xc
	.long	0x48
	.uleb128 0x2
	.byte	0x91
	.sleb128 -44
	.byte	0
	.uleb128 0xe
	.quad	.LBB5
	.quad	.LBE5-.LBB5
	.uleb128 0x4
	.string	"i"
	.byte	0x4e
	.byte	0xc
	.long	0x48
	.uleb128 0x2
	.byte	0x91
	.sleb128 -52
	.byte	0
	.byte	0
	.uleb128 0xf
	.long	.LASF32
	.byte	0x30
	.byte	0x11
	.long	0x5d
	.quad	.LFB1
	.quad	.LFE1-.LFB1
	.uleb128 0x1
	.byte	0x9c
	.long	0x337
	.uleb128 0x10
	.long	.LASF29
	.byte	0x27
	.long	0x337
	.uleb128 0x2
	.byte	0x91
	.sleb128 -56
	.uleb128 0x10
	.long	.LASF30
	.byte	0x34
	.long	0x35
	.uleb128 0x2
	.byte	0x91
	.sleb128 -64
	.uleb128 0x2
	.long	.LASF31
	.byte	0x31
	.byte	0x18
	.long	0x33d
	.uleb128 0x2
	.byte	0x91
	.sleb128 -40
	.uleb128 0x4
	.string	"sum"
	.byte	0x32
	.byte	0xc
	.long	0x5d
	.uleb128 0x2
	.byte	0x91
	.sleb128 -20
	.uleb128 0xe
	.quad	.LBB2
	.quad	.LBE2-.LBB2
	.uleb128 0x4
	.string	"i"
	.byte	0x33
	.byte	0xf
	.long	0x35
	.uleb128 0x2
	.byte	0x91
	.sleb128 -32
	.byte	0
	.byte	0
	.uleb128 0xa
	.long	0x33c
	.uleb128 0x18
	.uleb128 0xa
	.long	0x6b
	.uleb128 0xf
	.long	.LASF33
	.byte	0x29
	.byte	0xc
	.long	0x48
	.quad	.LFB0
	.quad	.LFE0-.LFB0
	.uleb128 0x1
	.byte	0x9c
	.long	0x38e
	.uleb128 0x2
	.long	.LASF34
	.byte	0x2a
	.byte	0xe
	.long	0x48
	.uleb128 0x9
	.byte	0x3
	.quad	calls.1
	.uleb128 0x2
	.long	.LASF35
	.byte	0x2b
	.byte	0x15
	.long	0x39e
	.uleb128 0x9
	.byte	0x3
	.quad	marks.0
	.byte	0
	.uleb128 0x6
	.long	0x8c
	.long	0x39e
	.uleb128 0x7
	.long	0x41
	.byte	0x3
	.byte	0
	.uleb128 0x5
	.long	0x38e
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
	.uleb128 0x2
	.uleb128 0x18
	.byte	0
	.byte	0
	.uleb128 0x3
	.uleb128 0xd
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
	.uleb128 0x38
	.uleb128 0xb
	.byte	0
	.byte	0
	.uleb128 0x4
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
	.uleb128 0x5
	.uleb128 0x26
	.byte	0
	.uleb128 0x49
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x6
	.uleb128 0x1
	.byte	0x1
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x7
	.uleb128 0x21
	.byte	0
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x2f
	.uleb128 0xb
	.byte	0
	.byte	0
	.uleb128 0x8
	.uleb128 0x13
	.byte	0x1
	.uleb128 0x3
	.uleb128 0xe
	.uleb128 0xb
	.uleb128 0xb
	.uleb128 0x3a
	.uleb128 0x21
	.sleb128 1
	.uleb128 0x3b
	.uleb128 0xb
	.uleb128 0x39
	.uleb128 0x21
	.sleb128 8
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x9
	.uleb128 0xd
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
	.uleb128 0xd
	.uleb128 0xb
	.uleb128 0x6b
	.uleb128 0xb
	.byte	0
	.byte	0
	.uleb128 0xa
	.uleb128 0xf
	.byte	0
	.uleb128 0xb
	.uleb128 0x21
	.sleb128 8
	.uleb128 0x49
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0xb
	.uleb128 0xd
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
	.uleb128 0x38
	.uleb128 0xb
	.byte	0
	.byte	0
	.uleb128 0xc
	.uleb128 0xd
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
	.uleb128 0xd
	.uleb128 0xb
	.uleb128 0x6b
	.uleb128 0xb
	.byte	0
	.byte	0
	.uleb128 0xd
	.uleb128 0xb
	.byte	0x1
	.uleb128 0x11
	.uleb128 0x1
	.uleb128 0x12
	.uleb128 0x7
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0xe
	.uleb128 0xb
	.byte	0x1
	.uleb128 0x11
	.uleb128 0x1
	.uleb128 0x12
	.uleb128 0x7
	.byte	0
	.byte	0
	.uleb128 0xf
	.uleb128 0x2e
	.byte	0x1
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
	.uleb128 0x7
	.uleb128 0x40
	.uleb128 0x18
	.uleb128 0x7a
	.uleb128 0x19
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x10
	.uleb128 0x5
	.byte	0
	.uleb128 0x3
	.uleb128 0xe
	.uleb128 0x3a
	.uleb128 0x21
	.sleb128 1
	.uleb128 0x3b
	.uleb128 0x21
	.sleb128 48
	.uleb128 0x39
	.uleb128 0xb
	.uleb128 0x49
	.uleb128 0x13
	.uleb128 0x2
	.uleb128 0x18
	.byte	0
	.byte	0
	.uleb128 0x11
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
	.uleb128 0x11
	.uleb128 0x1
	.uleb128 0x12
	.uleb128 0x7
	.uleb128 0x10
	.uleb128 0x17
	.byte	0
	.byte	0
	.uleb128 0x12
	.uleb128 0x16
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
	.uleb128 0x13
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
	.uleb128 0x14
	.uleb128 0x2e
	.byte	0x1
	.uleb128 0x3f
	.uleb128 0x19
	.uleb128 0x3
	.uleb128 0xe
	.uleb128 0x3a
	.uleb128 0xb
	.uleb128 0x3b
	.uleb128 0x5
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
	.uleb128 0x15
	.uleb128 0x5
	.byte	0
	.uleb128 0x49
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x16
	.uleb128 0x18
	.byte	0
	.byte	0
	.byte	0
	.uleb128 0x17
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
	.uleb128 0x11
	.uleb128 0x1
	.uleb128 0x12
	.uleb128 0x7
	.uleb128 0x40
	.uleb128 0x18
	.uleb128 0x7c
	.uleb128 0x19
	.uleb128 0x1
	.uleb128 0x13
	.byte	0
	.byte	0
	.uleb128 0x18
	.uleb128 0x26
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.section	.debug_aranges,"",@progbits
	.long	0x2c
	.value	0x2
	.long	.Ldebug_info0
	.byte	0x8
	.byte	0
	.value	0
	.value	0
	.quad	.Ltext0
	.quad	.Letext0-.Ltext0
	.quad	0
	.quad	0
	.section	.debug_line,"",@progbits
.Ldebug_line0:
	.section	.debug_str,"MS",@progbits,1
.LASF19:
	.string	"inner"
.LASF10:
	.string	"short int"
.LASF37:
	.string	"size_t"
.LASF39:
	.string	"main"
.LASF13:
	.string	"small"
.LASF26:
	.string	"packed"
.LASF12:
	.string	"value"
.LASF35:
	.string	"marks"
.LASF24:
	.string	"table"
.LASF17:
	.string	"padded"
.LASF32:
	.string	"bytes_sum"
.LASF25:
	.string	"deep"
.LASF4:
	.string	"long long int"
.LASF21:
	.string	"bits"
.LASF2:
	.string	"long int"
.LASF22:
	.string	"high"
.LASF38:
	.string	"printf"
.LASF15:
	.string	"name"
.LASF5:
	.string	"long double"
.LASF27:
	.string	"changed"
.LASF7:
	.string	"unsigned char"
.LASF33:
	.string	"counter"
.LASF9:
	.string	"signed char"
.LASF20:
	.string	"flags"
.LASF6:
	.string	"unsigned int"
.LASF23:
	.string	"last"
.LASF8:
	.string	"short unsigned int"
.LASF11:
	.string	"char"
.LASF34:
	.string	"calls"
.LASF29:
	.string	"data"
.LASF18:
	.string	"nested"
.LASF3:
	.string	"long unsigned int"
.LASF31:
	.string	"bytes"
.LASF16:
	.string	"double"
.LASF30:
	.string	"size"
.LASF28:
	.string	"copy"
.LASF14:
	.string	"wide"
.LASF36:
	.string	"GNU C17 12.2.0 -mtune=generic -march=x86-64 -g -O0 -fno-pie -fasynchronous-unwind-tables"
	.section	.debug_line_str,"MS",@progbits,1
.LASF0:
	.string	"/work/wt/elf64/tests/e2e/c/structs.c"
.LASF1:
	.string	"/tmp/pad64"
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
