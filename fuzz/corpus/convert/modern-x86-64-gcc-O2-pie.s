<	.file	"varargs.c"
	.text
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"%s=%d;%5.2f;%08x;%lld"
	.text
	.p2align 4
	.type	format.constprop.0, @function
format.constprop.0:
.LFB15:
	.cfi_startproc
	subq	$216, %rsp
	.cfi_def_cfa_offset 224
	movq	%rsi, 40(%rsp)
	movq	%rdx, 48(%rsp)
	movq	%rcx, 56(%rsp)
	movq	%r8, 64(%rsp)
	movq	%r9, 72(%rsp)
	testb	%al, %al
	je	.L3
	movaps	%xmm0, 80(%rsp)
	movaps	%xmm1, 96(%rsp)
	movaps	%xmm2, 112(%rsp)
	movaps	%xmm3, 128(%rsp)
	movaps	%xmm4, 144(%rsp)
	movaps	%xmm5, 160(%rsp)
	movaps	%xmm6, 176(%rsp)
	movaps	%xmm7, 192(%rsp)
.L3:
	leaq	224(%rsp), %rax
	leaq	8(%rsp), %rcx
	movl	$128, %esi
	movl	$8, 8(%rsp)
	movq	%rax, 16(%rsp)
	leaq	.LC0(%rip), %rdx
	leaq	32(%rsp), %rax
	leaq	line(%rip), %rdi
	movl	$48, 12(%rsp)
	movq	%rax, 24(%rsp)
	call	vsnprintf@PLT
	addq	$216, %rsp
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE15:
	.size	format.constprop.0, .-format.constprop.0
	.p2align 4
	.type	count_twice.constprop.0, @function
count_twice.constprop.0:
.LFB16:
	.cfi_startproc
	subq	$112, %rsp
	.cfi_def_cfa_offset 120
	movq	%rsi, -64(%rsp)
	movq	%rdx, -56(%rsp)
	movq	%rcx, -48(%rsp)
	movq	%r8, -40(%rsp)
	movq	%r9, -32(%rsp)
	testb	%al, %al
	je	.L21
	movaps	%xmm0, -24(%rsp)
	movaps	%xmm1, -8(%rsp)
	movaps	%xmm2, 8(%rsp)
	movaps	%xmm3, 24(%rsp)
	movaps	%xmm4, 40(%rsp)
	movaps	%xmm5, 56(%rsp)
	movaps	%xmm6, 72(%rsp)
	movaps	%xmm7, 88(%rsp)
.L21:
	leaq	120(%rsp), %rax
	leaq	-72(%rsp), %r8
	xorl	%edi, %edi
	xorl	%edx, %edx
	movl	$8, -120(%rsp)
	movl	$48, -116(%rsp)
	movq	%rax, -112(%rsp)
	movdqu	-120(%rsp), %xmm0
	movq	%r8, -104(%rsp)
	movq	%r8, -80(%rsp)
	movups	%xmm0, -96(%rsp)
	movl	8(%r8), %eax
	addl	16(%r8), %eax
	addl	24(%r8), %eax
	addl	32(%r8), %eax
	movl	$48, -120(%rsp)
	addl	40(%r8), %eax
	jmp	.L20
	.p2align 4,,10
	.p2align 3
.L25:
	movl	%ecx, %esi
	addl	$8, %ecx
	addl	$1, %edx
	addq	%r8, %rsi
	movl	%ecx, -96(%rsp)
	movl	(%rsi), %ecx
	imull	%edx, %ecx
	xorl	%ecx, %edi
	cmpl	$5, %edx
	je	.L24
.L20:
	movl	-96(%rsp), %ecx
	cmpl	$47, %ecx
	jbe	.L25
	movq	-88(%rsp), %rsi
	addl	$1, %edx
	leaq	8(%rsi), %rcx
	movq	%rcx, -88(%rsp)
	movl	(%rsi), %ecx
	imull	%edx, %ecx
	xorl	%ecx, %edi
	cmpl	$5, %edx
	jne	.L20
.L24:
	imull	$1000, %eax, %eax
	addq	$112, %rsp
	.cfi_def_cfa_offset 8
	addl	%edi, %eax
	ret
	.cfi_endproc
.LFE16:
	.size	count_twice.constprop.0, .-count_twice.constprop.0
	.section	.rodata.str1.1
.LC1:
	.string	"ildsi"
	.text
	.p2align 4
	.type	sum_mixed.constprop.0, @function
sum_mixed.constprop.0:
.LFB17:
	.cfi_startproc
	subq	$96, %rsp
	.cfi_def_cfa_offset 104
	movq	%rsi, -80(%rsp)
	movq	%rdx, -72(%rsp)
	movq	%rcx, -64(%rsp)
	movq	%r8, -56(%rsp)
	movq	%r9, -48(%rsp)
	testb	%al, %al
	je	.L43
	movaps	%xmm0, -40(%rsp)
	movaps	%xmm1, -24(%rsp)
	movaps	%xmm2, -8(%rsp)
	movaps	%xmm3, 8(%rsp)
	movaps	%xmm4, 24(%rsp)
	movaps	%xmm5, 40(%rsp)
	movaps	%xmm6, 56(%rsp)
	movaps	%xmm7, 72(%rsp)
.L43:
	leaq	104(%rsp), %rax
	movl	$8, %ecx
	movl	$48, %esi
	movl	$8, -112(%rsp)
	movq	%rax, -104(%rsp)
	leaq	-88(%rsp), %rax
	leaq	.LC1(%rip), %rdx
	pxor	%xmm0, %xmm0
	movq	%rax, -96(%rsp)
	movl	$105, %eax
	movl	$48, -108(%rsp)
	jmp	.L42
	.p2align 4,,10
	.p2align 3
.L47:
	cmpb	$105, %al
	jne	.L32
	cmpl	$47, %ecx
	ja	.L34
	movl	%ecx, %eax
	addl	$8, %ecx
	addq	-96(%rsp), %rax
.L35:
	pxor	%xmm1, %xmm1
	cvtsi2sdl	(%rax), %xmm1
	addsd	%xmm1, %xmm0
.L32:
	movzbl	1(%rdx), %eax
	addq	$1, %rdx
	testb	%al, %al
	je	.L46
.L42:
	cmpb	$108, %al
	je	.L28
	jg	.L29
	cmpb	$100, %al
	jne	.L47
	cmpl	$175, %esi
	ja	.L38
	movl	%esi, %eax
	addl	$16, %esi
	addq	-96(%rsp), %rax
.L39:
	addq	$1, %rdx
	addsd	(%rax), %xmm0
	movzbl	(%rdx), %eax
	testb	%al, %al
	jne	.L42
.L46:
	addq	$96, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L29:
	.cfi_restore_state
	cmpb	$115, %al
	jne	.L32
	cmpl	$47, %ecx
	ja	.L40
	movl	%ecx, %eax
	addl	$8, %ecx
	addq	-96(%rsp), %rax
.L41:
	movq	(%rax), %rax
	pxor	%xmm1, %xmm1
	movzbl	(%rax), %eax
	cvtsi2sdl	%eax, %xmm1
	addsd	%xmm1, %xmm0
	jmp	.L32
	.p2align 4,,10
	.p2align 3
.L28:
	cmpl	$47, %ecx
	ja	.L36
	movl	%ecx, %eax
	addl	$8, %ecx
	addq	-96(%rsp), %rax
.L37:
	pxor	%xmm1, %xmm1
	cvtsi2sdq	(%rax), %xmm1
	addsd	%xmm1, %xmm0
	jmp	.L32
	.p2align 4,,10
	.p2align 3
.L34:
	movq	-104(%rsp), %rax
	leaq	8(%rax), %rdi
	movq	%rdi, -104(%rsp)
	jmp	.L35
	.p2align 4,,10
	.p2align 3
.L40:
	movq	-104(%rsp), %rax
	leaq	8(%rax), %rdi
	movq	%rdi, -104(%rsp)
	jmp	.L41
	.p2align 4,,10
	.p2align 3
.L38:
	movq	-104(%rsp), %rax
	leaq	8(%rax), %rdi
	movq	%rdi, -104(%rsp)
	jmp	.L39
	.p2align 4,,10
	.p2align 3
.L36:
	movq	-104(%rsp), %rax
	leaq	8(%rax), %rdi
	movq	%rdi, -104(%rsp)
	jmp	.L37
	.cfi_endproc
.LFE17:
	.size	sum_mixed.constprop.0, .-sum_mixed.constprop.0
	.section	.rodata.str1.1
.LC3:
	.string	"A"
.LC5:
	.string	"mixed %.3f\n"
.LC6:
	.string	"counted %d\n"
.LC8:
	.string	"key"
.LC9:
	.string	"format %d '%s'\n"
	.section	.text.startup,"ax",@progbits
	.p2align 4
	.globl	main
	.type	main, @function
main:
.LFB14:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movl	$-9, %r8d
	leaq	.LC3(%rip), %rcx
	movabsq	$-40000000000, %rdx
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movl	$3, %esi
	movl	$1, %eax
	leaq	.LC1(%rip), %rdi
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	movsd	.LC4(%rip), %xmm0
	call	sum_mixed.constprop.0
	leaq	.LC5(%rip), %rdi
	movl	$1, %eax
	call	printf@PLT
	movl	$50, %r9d
	movl	$40, %r8d
	movl	$30, %ecx
	movl	$20, %edx
	movl	$10, %esi
	movl	$5, %edi
	xorl	%eax, %eax
	call	count_twice.constprop.0
	leaq	.LC6(%rip), %rdi
	movl	%eax, %ebx
	movl	%eax, %esi
	xorl	%eax, %eax
	call	printf@PLT
	movl	$43981, %ecx
	movl	$-17, %edx
	movsd	.LC7(%rip), %xmm0
	movq	$-5, %r8
	leaq	.LC8(%rip), %rsi
	movl	$1, %eax
	leaq	.LC0(%rip), %rdi
	call	format.constprop.0
	leaq	line(%rip), %rdx
	leaq	.LC9(%rip), %rdi
	movl	%eax, %ebp
	movl	%eax, %esi
	xorl	%eax, %eax
	call	printf@PLT
	leal	(%rbx,%rbp), %eax
	addq	$8, %rsp
	.cfi_def_cfa_offset 24
	movslq	%eax, %rdx
	movl	%eax, %ecx
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	imulq	$-1840700269, %rdx, %rdx
	sarl	$31, %ecx
	shrq	$32, %rdx
	addl	%eax, %edx
	sarl	$2, %edx
	subl	%ecx, %edx
	leal	0(,%rdx,8), %ecx
	subl	%edx, %ecx
	subl	%ecx, %eax
	addl	$60, %eax
	ret
	.cfi_endproc
.LFE14:
	.size	main, .-main
	.local	line
	.comm	line,128,32
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC4:
	.long	0
	.long	1069547520
	.align 8
.LC7:
	.long	-266631570
	.long	1074340345
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
