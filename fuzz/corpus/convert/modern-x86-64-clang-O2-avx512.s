<	.text
	.file	"floats.c"
	.section	.rodata.cst16,"aM",@progbits,16
	.p2align	4                               # -- Begin function main
.LCPI0_0:
	.long	0                               # 0x0
	.long	1                               # 0x1
	.long	2                               # 0x2
	.long	3                               # 0x3
.LCPI0_13:
	.quad	0x8000000000000000              # double -0
	.quad	0x8000000000000000              # double -0
	.section	.rodata.cst32,"aM",@progbits,32
	.p2align	5
.LCPI0_1:
	.quad	0                               # 0x0
	.quad	1                               # 0x1
	.quad	2                               # 0x2
	.quad	3                               # 0x3
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2
.LCPI0_2:
	.long	0xc0e80000                      # float -7.25
.LCPI0_3:
	.long	0x3f000000                      # float 0.5
.LCPI0_5:
	.long	4                               # 0x4
.LCPI0_6:
	.long	5                               # 0x5
.LCPI0_8:
	.long	8                               # 0x8
.LCPI0_10:
	.long	0x41180000                      # float 9.5
.LCPI0_11:
	.long	0xc0400000                      # float -3
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI0_4:
	.quad	0x3ff0000000000000              # double 1
.LCPI0_7:
	.quad	8                               # 0x8
.LCPI0_9:
	.quad	0x4005bf0a8b145769              # double 2.7182818284590451
.LCPI0_12:
	.quad	0x408f400000000000              # double 1000
.LCPI0_14:
	.quad	0x4008000000000000              # double 3
.LCPI0_15:
	.quad	0x43ef399b1438a100              # double 1.8E+19
	.text
	.globl	main
	.p2align	4, 0x90
	.type	main,@function
main:                                   # @main
	.cfi_startproc
# %bb.0:
	pushq	%rbp
	.cfi_def_cfa_offset 16
	pushq	%r15
	.cfi_def_cfa_offset 24
	pushq	%r14
	.cfi_def_cfa_offset 32
	pushq	%r13
	.cfi_def_cfa_offset 40
	pushq	%r12
	.cfi_def_cfa_offset 48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	pushq	%rax
	.cfi_def_cfa_offset 64
	.cfi_offset %rbx, -56
	.cfi_offset %r12, -48
	.cfi_offset %r13, -40
	.cfi_offset %r14, -32
	.cfi_offset %r15, -24
	.cfi_offset %rbp, -16
	vmovdqa	.LCPI0_0(%rip), %xmm0           # xmm0 = [0,1,2,3]
	vmovdqa	.LCPI0_1(%rip), %ymm1           # ymm1 = [0,1,2,3]
	xorl	%ecx, %ecx
	vbroadcastss	.LCPI0_2(%rip), %xmm2   # xmm2 = [-7.25E+0,-7.25E+0,-7.25E+0,-7.25E+0]
	vbroadcastss	.LCPI0_3(%rip), %xmm3   # xmm3 = [5.0E-1,5.0E-1,5.0E-1,5.0E-1]
	leaq	samples(%rip), %rbx
	vpcmpeqd	%xmm9, %xmm9, %xmm9
	vbroadcastsd	.LCPI0_4(%rip), %ymm5   # ymm5 = [1.0E+0,1.0E+0,1.0E+0,1.0E+0]
	leaq	weights(%rip), %rax
	vpbroadcastd	.LCPI0_5(%rip), %xmm10  # xmm10 = [4,4,4,4]
	vpbroadcastd	.LCPI0_6(%rip), %xmm11  # xmm11 = [5,5,5,5]
	vpbroadcastq	.LCPI0_7(%rip), %ymm8   # ymm8 = [8,8,8,8]
	vpbroadcastd	.LCPI0_8(%rip), %xmm4   # xmm4 = [8,8,8,8]
	.p2align	4, 0x90
.LBB0_1:                                # =>This Inner Loop Header: Depth=1
	vcvtdq2ps	%xmm0, %xmm6
	vfmadd213ps	%xmm2, %xmm3, %xmm6     # xmm6 = (xmm3 * xmm6) + xmm2
	vmovaps	%xmm6, (%rbx,%rcx,4)
	vpmovqd	%ymm1, %xmm6
	vpsubd	%xmm9, %xmm6, %xmm7
	vcvtdq2pd	%xmm7, %ymm7
	vdivpd	%ymm7, %ymm5, %ymm7
	vmovupd	%ymm7, (%rax,%rcx,8)
	vpaddd	%xmm0, %xmm10, %xmm7
	vcvtdq2ps	%xmm7, %xmm7
	vfmadd213ps	%xmm2, %xmm3, %xmm7     # xmm7 = (xmm3 * xmm7) + xmm2
	vmovaps	%xmm7, 16(%rbx,%rcx,4)
	vpaddd	%xmm6, %xmm11, %xmm6
	vcvtdq2pd	%xmm6, %ymm6
	vdivpd	%ymm6, %ymm5, %ymm6
	vmovupd	%ymm6, 32(%rax,%rcx,8)
	addq	$8, %rcx
	vpaddq	%ymm1, %ymm8, %ymm1
	vpaddd	%xmm4, %xmm0, %xmm0
	cmpq	$64, %rcx
	jne	.LBB0_1
# %bb.2:
	vpxor	%xmm0, %xmm0, %xmm0
	xorl	%ecx, %ecx
	.p2align	4, 0x90
.LBB0_3:                                # =>This Inner Loop Header: Depth=1
	vmovss	(%rbx,%rcx,4), %xmm1            # xmm1 = mem[0],zero,zero,zero
	vmovss	4(%rbx,%rcx,4), %xmm2           # xmm2 = mem[0],zero,zero,zero
	vcvtss2sd	%xmm1, %xmm1, %xmm1
	vfmadd132sd	(%rax,%rcx,8), %xmm0, %xmm1 # xmm1 = (xmm1 * mem) + xmm0
	vcvtss2sd	%xmm2, %xmm2, %xmm0
	vfmadd132sd	8(%rax,%rcx,8), %xmm1, %xmm0 # xmm0 = (xmm0 * mem) + xmm1
	vmovss	8(%rbx,%rcx,4), %xmm1           # xmm1 = mem[0],zero,zero,zero
	vcvtss2sd	%xmm1, %xmm1, %xmm1
	vfmadd132sd	16(%rax,%rcx,8), %xmm0, %xmm1 # xmm1 = (xmm1 * mem) + xmm0
	vmovss	12(%rbx,%rcx,4), %xmm0          # xmm0 = mem[0],zero,zero,zero
	vcvtss2sd	%xmm0, %xmm0, %xmm0
	vfmadd132sd	24(%rax,%rcx,8), %xmm1, %xmm0 # xmm0 = (xmm0 * mem) + xmm1
	addq	$4, %rcx
	cmpq	$64, %rcx
	jne	.LBB0_3
# %bb.4:
	leaq	.L.str(%rip), %rdi
	movb	$1, %al
	vzeroupper
	callq	printf@PLT
	leaq	.L.str.1(%rip), %rdi
	vmovsd	.LCPI0_9(%rip), %xmm0           # xmm0 = mem[0],zero
	movb	$1, %al
	callq	printf@PLT
	leaq	.L.str.2(%rip), %rdi
	vmovsd	.LCPI0_9(%rip), %xmm0           # xmm0 = mem[0],zero
	movl	$2718, %esi                     # imm = 0xA9E
	movb	$1, %al
	callq	printf@PLT
	vxorps	%xmm2, %xmm2, %xmm2
	xorl	%eax, %eax
	vmovss	.LCPI0_10(%rip), %xmm0          # xmm0 = mem[0],zero,zero,zero
	vmovss	.LCPI0_11(%rip), %xmm1          # xmm1 = mem[0],zero,zero,zero
	.p2align	4, 0x90
.LBB0_5:                                # =>This Inner Loop Header: Depth=1
	vmovss	(%rbx,%rax,4), %xmm3            # xmm3 = mem[0],zero,zero,zero
	vmovss	4(%rbx,%rax,4), %xmm4           # xmm4 = mem[0],zero,zero,zero
	vminss	%xmm3, %xmm0, %xmm5
	vcmpltss	%xmm1, %xmm3, %k1
	vmovss	%xmm1, %xmm5, %xmm5 {%k1}
	vaddss	%xmm5, %xmm2, %xmm2
	vminss	%xmm4, %xmm0, %xmm3
	vcmpltss	%xmm1, %xmm4, %k1
	vmovss	%xmm1, %xmm3, %xmm3 {%k1}
	vaddss	%xmm3, %xmm2, %xmm2
	vmovss	8(%rbx,%rax,4), %xmm3           # xmm3 = mem[0],zero,zero,zero
	vminss	%xmm3, %xmm0, %xmm4
	vcmpltss	%xmm1, %xmm3, %k1
	vmovss	%xmm1, %xmm4, %xmm4 {%k1}
	vaddss	%xmm4, %xmm2, %xmm2
	vmovss	12(%rbx,%rax,4), %xmm3          # xmm3 = mem[0],zero,zero,zero
	vminss	%xmm3, %xmm0, %xmm4
	vcmpltss	%xmm1, %xmm3, %k1
	vmovss	%xmm1, %xmm4, %xmm4 {%k1}
	vaddss	%xmm4, %xmm2, %xmm2
	addq	$4, %rax
	cmpq	$64, %rax
	jne	.LBB0_5
# %bb.6:
	vcvtss2sd	%xmm2, %xmm2, %xmm0
	leaq	.L.str.3(%rip), %rdi
	movb	$1, %al
	callq	printf@PLT
	xorl	%ebp, %ebp
	leaq	.L__const.main.values(%rip), %r13
	leaq	.L.str.4(%rip), %r14
	xorl	%ebx, %ebx
	.p2align	4, 0x90
.LBB0_7:                                # =>This Inner Loop Header: Depth=1
	vmovsd	(%r13), %xmm0                   # xmm0 = mem[0],zero
	vcvttsd2si	%xmm0, %r15d
	vmulsd	.LCPI0_12(%rip), %xmm0, %xmm1
	vcvttsd2si	%xmm1, %r12
	movl	$67, %eax
	shrxq	%rbp, %rax, %rax
	vxorpd	.LCPI0_13(%rip), %xmm0, %xmm1
	kmovd	%eax, %k1
	vcvtsd2ss	%xmm0, %xmm0, %xmm2
	vmovsd	%xmm1, %xmm0, %xmm0 {%k1}
	vcvttsd2usi	%xmm0, %ecx
	vcvtss2sd	%xmm2, %xmm2, %xmm0
	leaq	-3(%rbp), %rax
	xorl	%r8d, %r8d
	cmpq	$3, %rax
	setb	%r8b
	movq	%r14, %rdi
	movl	%r15d, %esi
	movq	%r12, %rdx
	movb	$1, %al
	callq	printf@PLT
	movzbl	%r12b, %eax
	addl	%r15d, %ebx
	addl	%eax, %ebx
	addq	$8, %r13
	incq	%rbp
	cmpq	$8, %rbp
	jne	.LBB0_7
# %bb.8:
	vcvtsi2sd	%ebx, %xmm12, %xmm0
	vdivsd	.LCPI0_14(%rip), %xmm0, %xmm0
	leaq	.L.str.5(%rip), %rdi
	vmovsd	.LCPI0_15(%rip), %xmm1          # xmm1 = mem[0],zero
	movabsq	$-446744073709551616, %rsi      # imm = 0xF9CCD8A1C5080000
	movb	$2, %al
	callq	printf@PLT
	andl	$7, %ebx
	addl	$50, %ebx
	movl	%ebx, %eax
	addq	$8, %rsp
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%r12
	.cfi_def_cfa_offset 40
	popq	%r13
	.cfi_def_cfa_offset 32
	popq	%r14
	.cfi_def_cfa_offset 24
	popq	%r15
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	retq
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc
                                        # -- End function
	.type	samples,@object                 # @samples
	.local	samples
	.comm	samples,256,16
	.type	weights,@object                 # @weights
	.local	weights
	.comm	weights,512,16
	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"dot %.12f\n"
	.size	.L.str, 11

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	"e %.15f\n"
	.size	.L.str.1, 9

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"long double %.6f %d\n"
	.size	.L.str.2, 21

	.type	.L.str.3,@object                # @.str.3
.L.str.3:
	.asciz	"clamped %.4f\n"
	.size	.L.str.3, 14

	.type	.L__const.main.values,@object   # @__const.main.values
	.section	.rodata,"a",@progbits
	.p2align	4
.L__const.main.values:
	.quad	0xc004000000000000              # double -2.5
	.quad	0xbfe0000000000000              # double -0.5
	.quad	0x3fe0000000000000              # double 0.5
	.quad	0x3ff8000000000000              # double 1.5
	.quad	0x4003fffac1d29dc7              # double 2.4999899999999999
	.quad	0x41cdcd6500000000              # double 1.0E+9
	.quad	0xc1cdcd6500000000              # double -1.0E+9
	.quad	0x3eff75104d551d69              # double 3.0000000000000001E-5
	.size	.L__const.main.values, 64

	.type	.L.str.4,@object                # @.str.4
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.4:
	.asciz	"conv %d %lld %u %.7g %d\n"
	.size	.L.str.4, 25

	.type	.L.str.5,@object                # @.str.5
.L.str.5:
	.asciz	"from %.9f big %.1f back %llu\n"
	.size	.L.str.5, 30

	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
	.addrsig
