6	.text
	.file	"s.c"
	.weak	hook                            # -- Begin function hook
	.p2align	4, 0x90
	.type	hook,@function
hook:                                   # @hook
	.cfi_startproc
# %bb.0:
	movl	4(%esp), %eax
	addl	$1, %eax
	retl
.Lfunc_end0:
	.size	hook, .Lfunc_end0-hook
	.cfi_endproc
                                        # -- End function
	.hidden	wide                            # -- Begin function wide
	.globl	wide
	.p2align	4, 0x90
	.type	wide,@function
wide:                                   # @wide
	.cfi_startproc
# %bb.0:
	pushl	%edi
	.cfi_def_cfa_offset 8
	pushl	%esi
	.cfi_def_cfa_offset 12
	.cfi_offset %esi, -12
	.cfi_offset %edi, -8
	movl	12(%esp), %esi
	movl	20(%esp), %ecx
	movl	%ecx, %eax
	mull	%esi
	movl	16(%esp), %edi
	imull	%edi, %ecx
	addl	%ecx, %edx
	movl	24(%esp), %ecx
	imull	%esi, %ecx
	addl	%ecx, %edx
	movl	%edi, %ecx
	shldl	$25, %esi, %edi
	sarl	$7, %ecx
	addl	%edi, %eax
	adcl	%ecx, %edx
	popl	%esi
	.cfi_def_cfa_offset 8
	popl	%edi
	.cfi_def_cfa_offset 4
	retl
.Lfunc_end1:
	.size	wide, .Lfunc_end1-wide
	.cfi_endproc
                                        # -- End function
	.globl	pick                            # -- Begin function pick
	.p2align	4, 0x90
	.type	pick,@function
pick:                                   # @pick
	.cfi_startproc
# %bb.0:
	calll	.L2$pb
	.cfi_adjust_cfa_offset 4
.L2$pb:
	popl	%ecx
	.cfi_adjust_cfa_offset -4
.Ltmp0:
	addl	$_GLOBAL_OFFSET_TABLE_+(.Ltmp0-.L2$pb), %ecx
	movl	4(%esp), %edx
	movl	$-1, %eax
	cmpl	$5, %edx
	ja	.LBB2_2
# %bb.1:
	movl	.Lswitch.table.main@GOTOFF(%ecx,%edx,4), %eax
.LBB2_2:
	retl
.Lfunc_end2:
	.size	pick, .Lfunc_end2-pick
	.cfi_endproc
                                        # -- End function
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function main
.LCPI3_0:
	.long	0x3fc00000                      # float 1.5
	.text
	.globl	main
	.p2align	4, 0x90
	.type	main,@function
main:                                   # @main
	.cfi_startproc
# %bb.0:
	pushl	%ebp
	.cfi_def_cfa_offset 8
	pushl	%ebx
	.cfi_def_cfa_offset 12
	pushl	%edi
	.cfi_def_cfa_offset 16
	pushl	%esi
	.cfi_def_cfa_offset 20
	subl	$44, %esp
	.cfi_def_cfa_offset 64
	.cfi_offset %esi, -20
	.cfi_offset %edi, -16
	.cfi_offset %ebx, -12
	.cfi_offset %ebp, -8
	calll	.L3$pb
	.cfi_adjust_cfa_offset 4
.L3$pb:
	popl	%ebx
	.cfi_adjust_cfa_offset -4
.Ltmp1:
	addl	$_GLOBAL_OFFSET_TABLE_+(.Ltmp1-.L3$pb), %ebx
	movl	64(%esp), %esi
	movl	main.calls@GOTOFF(%ebx), %eax
	addl	%esi, %eax
	movl	%eax, main.calls@GOTOFF(%ebx)
	movl	$-1, %edi
	cmpl	$5, %esi
	ja	.LBB3_2
# %bb.1:
	movl	.Lswitch.table.main@GOTOFF(%ebx,%esi,4), %edi
.LBB3_2:
	movl	%edi, 28(%esp)                  # 4-byte Spill
	movl	%eax, (%esp)
	calll	hook@PLT
	movl	%eax, 36(%esp)                  # 4-byte Spill
	leal	(%eax,%edi), %ecx
	movl	counter@GOT(%ebx), %edx
	movl	%ecx, (%edx)
	movl	$1431655766, %edx               # imm = 0x55555556
	movl	%esi, %eax
	imull	%edx
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	leal	(%eax,%eax,2), %eax
	movl	%esi, %ecx
	movl	%esi, %edi
	subl	%eax, %edi
	movl	names@GOT(%ebx), %ebp
	movl	$1234567, %edx                  # imm = 0x12D687
	movl	%esi, %eax
	imull	%edx
	movl	(%ebp,%edi,4), %esi
	movl	%esi, 32(%esp)                  # 4-byte Spill
	movl	%ecx, %esi
	sarl	$31, %esi
	movl	%esi, %ebp
	shldl	$25, %ecx, %ebp
	movl	36(%esp), %edi                  # 4-byte Reload
	movl	28(%esp), %ecx                  # 4-byte Reload
	addl	%ecx, %edi
	addl	$3, %edi
	addl	%eax, %ebp
	adcl	%esi, %edx
	movl	64(%esp), %eax
	movl	%eax, 40(%esp)
	fildl	40(%esp)
	fmuls	.LCPI3_0@GOTOFF(%ebx)
	fstpl	20(%esp)
	movl	%edx, 16(%esp)
	movl	%ebp, 12(%esp)
	movl	%edi, 8(%esp)
	movl	32(%esp), %eax                  # 4-byte Reload
	movl	%eax, 4(%esp)
	leal	.L.str.3@GOTOFF(%ebx), %eax
	movl	%eax, (%esp)
	calll	printf@PLT
	movl	68(%esp), %eax
	movl	(%eax), %ecx
	xorl	%eax, %eax
	cmpb	$0, (%ecx)
	sete	%al
	addl	$44, %esp
	.cfi_def_cfa_offset 20
	popl	%esi
	.cfi_def_cfa_offset 16
	popl	%edi
	.cfi_def_cfa_offset 12
	popl	%ebx
	.cfi_def_cfa_offset 8
	popl	%ebp
	.cfi_def_cfa_offset 4
	retl
.Lfunc_end3:
	.size	main, .Lfunc_end3-main
	.cfi_endproc
                                        # -- End function
	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"zero"
	.size	.L.str, 5

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	"one"
	.size	.L.str.1, 4

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"two\tthree\n"
	.size	.L.str.2, 11

	.type	names,@object                   # @names
	.section	.data.rel.ro,"aw",@progbits
	.globl	names
	.p2align	2
names:
	.long	.L.str
	.long	.L.str.1
	.long	.L.str.2
	.size	names, 12

	.type	main.calls,@object              # @main.calls
	.local	main.calls
	.comm	main.calls,4,4
	.type	counter,@object                 # @counter
	.bss
	.globl	counter
	.p2align	2
counter:
	.long	0                               # 0x0
	.size	counter, 4

	.type	.L.str.3,@object                # @.str.3
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.3:
	.asciz	"%s %d %lld %f\n"
	.size	.L.str.3, 15

	.type	.Lswitch.table.main,@object     # @switch.table.main
	.section	.rodata,"a",@progbits
	.p2align	2
.Lswitch.table.main:
	.long	10                              # 0xa
	.long	22                              # 0x16
	.long	37                              # 0x25
	.long	41                              # 0x29
	.long	55                              # 0x37
	.long	68                              # 0x44
	.size	.Lswitch.table.main, 24

	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
	.addrsig
