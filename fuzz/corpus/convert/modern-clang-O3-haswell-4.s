4	.text
	.file	"s.c"
	.weak	hook                            # -- Begin function hook
	.p2align	4, 0x90
	.type	hook,@function
hook:                                   # @hook
	.cfi_startproc
# %bb.0:
	movl	4(%esp), %eax
	incl	%eax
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
	pushl	%ebx
	.cfi_def_cfa_offset 8
	pushl	%edi
	.cfi_def_cfa_offset 12
	pushl	%esi
	.cfi_def_cfa_offset 16
	.cfi_offset %esi, -16
	.cfi_offset %edi, -12
	.cfi_offset %ebx, -8
	movl	16(%esp), %ecx
	movl	24(%esp), %edx
	mulxl	%ecx, %esi, %edi
	movl	20(%esp), %eax
	imull	%eax, %edx
	addl	%edx, %edi
	movl	28(%esp), %ebx
	imull	%ecx, %ebx
	addl	%edi, %ebx
	movl	%eax, %edx
	sarl	$7, %edx
	shldl	$25, %ecx, %eax
	addl	%esi, %eax
	adcl	%ebx, %edx
	popl	%esi
	.cfi_def_cfa_offset 12
	popl	%edi
	.cfi_def_cfa_offset 8
	popl	%ebx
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
	movl	4(%esp), %ecx
	movl	$-1, %eax
	cmpl	$5, %ecx
	ja	.LBB2_2
# %bb.1:
	movl	.Lswitch.table.main(,%ecx,4), %eax
.LBB2_2:
	retl
.Lfunc_end2:
	.size	pick, .Lfunc_end2-pick
	.cfi_endproc
                                        # -- End function
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               # -- Begin function main
.LCPI3_0:
	.quad	0x3ff8000000000000              # double 1.5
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
	subl	$28, %esp
	.cfi_def_cfa_offset 48
	.cfi_offset %esi, -20
	.cfi_offset %edi, -16
	.cfi_offset %ebx, -12
	.cfi_offset %ebp, -8
	movl	48(%esp), %edi
	movl	main.calls, %eax
	addl	%edi, %eax
	movl	%eax, main.calls
	movl	$-1, %ebx
	cmpl	$5, %edi
	ja	.LBB3_2
# %bb.1:
	movl	.Lswitch.table.main(,%edi,4), %ebx
.LBB3_2:
	movl	%eax, (%esp)
	calll	hook
	movl	%eax, %ecx
	leal	(%eax,%ebx), %ebp
	movl	$1431655766, %edx               # imm = 0x55555556
	movl	%edi, %eax
	imull	%edx
	movl	%ebp, counter
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	leal	(%eax,%eax,2), %eax
	movl	%edi, %edx
	subl	%eax, %edx
	movl	names(,%edx,4), %ebp
	addl	%ebx, %ecx
	addl	$3, %ecx
	movl	%edi, %esi
	sarl	$31, %esi
	movl	$1234567, %edx                  # imm = 0x12D687
	movl	%edi, %eax
	imull	%edx
	movl	%esi, %ebx
	shldl	$25, %edi, %ebx
	addl	%eax, %ebx
	adcl	%esi, %edx
	vcvtsi2sd	%edi, %xmm0, %xmm0
	vmulsd	.LCPI3_0, %xmm0, %xmm0
	vmovsd	%xmm0, 20(%esp)
	movl	%edx, 16(%esp)
	movl	%ebx, 12(%esp)
	movl	%ecx, 8(%esp)
	movl	%ebp, 4(%esp)
	movl	$.L.str.3, (%esp)
	calll	printf
	movl	52(%esp), %eax
	movl	(%eax), %ecx
	xorl	%eax, %eax
	cmpb	$0, (%ecx)
	sete	%al
	addl	$28, %esp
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
	.section	.rodata,"a",@progbits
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
