<	.file	"tls.c"
	.text
	.p2align 4
	.type	thread_body, @function
thread_body:
.LFB13:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rdi, %r10
	movl	$4, %r8d
	leaq	name@tpoff, %r11
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movl	%fs:counter@tpoff, %edi
	movl	%fs:calls@tpoff, %esi
	movq	%fs:wide@tpoff, %r9
	imull	$100, %edi, %eax
	addl	%esi, %eax
.L2:
	movl	(%r10), %edx
	addl	%edx, %esi
	leal	(%rdi,%rdx,2), %edi
	negl	%edx
	movslq	%edx, %rdx
	movl	%esi, %ebx
	movl	%edi, %fs:counter@tpoff
	imulq	%rdx, %r9
	movslq	%esi, %rdx
	sarl	$31, %ebx
	imulq	$-2004318071, %rdx, %rcx
	imulq	$1321528399, %rdx, %rdx
	shrq	$32, %rcx
	addl	%esi, %ecx
	sarq	$35, %rdx
	sarl	$3, %ecx
	subl	%ebx, %edx
	subl	%ebx, %ecx
	imull	$26, %edx, %edx
	movl	%esi, %ebx
	movl	%ecx, %ebp
	sall	$4, %ebp
	subl	%ecx, %ebp
	movl	%esi, %ecx
	subl	%edx, %ebx
	subl	%ebp, %ecx
	leal	97(%rbx), %edx
	movslq	%ecx, %rcx
	movb	%dl, %fs:(%r11,%rcx)
	subl	$1, %r8d
	jne	.L2
	addl	%edi, %eax
	movl	%esi, %fs:calls@tpoff
	movq	%r9, %fs:wide@tpoff
	cltq
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE13:
	.size	thread_body, .-thread_body
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"main %d %d %s %lld sum %d\n"
	.section	.rodata.str1.8,"aMS",@progbits,1
	.align 8
.LC1:
	.string	"thread %d, main unchanged %d %d %u\n"
	.section	.text.startup,"ax",@progbits
	.p2align 4
	.globl	main
	.type	main, @function
main:
.LFB15:
	.cfi_startproc
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	movq	$-1, %r10
	movl	$1, %edi
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	leaq	name@tpoff, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	xorl	%ebx, %ebx
	subq	$40, %rsp
	.cfi_def_cfa_offset 80
	movl	%fs:calls@tpoff, %edx
	movl	%fs:counter@tpoff, %esi
	movq	%fs:wide@tpoff, %r8
	movl	%esi, %r11d
	movl	%edx, %ecx
.L7:
	addl	%edi, %ecx
	imulq	%r10, %r8
	leal	(%r11,%rdi,2), %r11d
	addl	$1, %edi
	movslq	%ecx, %rax
	movl	%ecx, %r12d
	subq	$1, %r10
	imulq	$-2004318071, %rax, %r9
	sarl	$31, %r12d
	imulq	$1321528399, %rax, %rax
	shrq	$32, %r9
	addl	%ecx, %r9d
	sarq	$35, %rax
	sarl	$3, %r9d
	subl	%r12d, %eax
	subl	%r12d, %r9d
	imull	$26, %eax, %eax
	movl	%ecx, %r12d
	movl	%r9d, %r13d
	sall	$4, %r13d
	subl	%r9d, %r13d
	movl	%ecx, %r9d
	subl	%eax, %r12d
	subl	%r13d, %r9d
	leal	97(%r12), %eax
	movslq	%r9d, %r9
	movb	%al, %fs:0(%rbp,%r9)
	leal	(%rcx,%r11), %eax
	addl	%eax, %ebx
	cmpl	$4, %edi
	jne	.L7
	addl	$6, %edx
	addl	$12, %esi
	leaq	.LC0(%rip), %rdi
	xorl	%eax, %eax
	movl	%edx, %fs:calls@tpoff
	movl	%ebx, %r9d
	movq	%fs:0, %rbp
	movl	%esi, %fs:counter@tpoff
	movq	%r8, %fs:wide@tpoff
	leaq	name@tpoff(%rbp), %rcx
	call	printf@PLT
	xorl	%esi, %esi
	leaq	12(%rsp), %rcx
	leaq	16(%rsp), %rdi
	leaq	thread_body(%rip), %rdx
	movl	$7, 12(%rsp)
	call	pthread_create@PLT
	testl	%eax, %eax
	jne	.L9
	movq	16(%rsp), %rdi
	leaq	24(%rsp), %rsi
	call	pthread_join@PLT
	testl	%eax, %eax
	jne	.L10
	movl	24(%rsp), %r12d
.L8:
	leaq	name@tpoff(%rbp), %rdi
	addl	%r12d, %ebx
	call	strlen@PLT
	movl	%fs:counter@tpoff, %edx
	movl	%r12d, %esi
	movl	%fs:calls@tpoff, %ecx
	movl	%eax, %r8d
	leaq	.LC1(%rip), %rdi
	xorl	%eax, %eax
	call	printf@PLT
	movslq	%ebx, %rax
	movl	%ebx, %edx
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	imulq	$-1840700269, %rax, %rax
	sarl	$31, %edx
	shrq	$32, %rax
	addl	%ebx, %eax
	sarl	$2, %eax
	subl	%edx, %eax
	leal	0(,%rax,8), %edx
	subl	%eax, %edx
	subl	%edx, %ebx
	leal	80(%rbx), %eax
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
.L9:
	.cfi_restore_state
	orl	$-1, %r12d
	jmp	.L8
.L10:
	movl	$-2, %r12d
	jmp	.L8
	.cfi_endproc
.LFE15:
	.size	main, .-main
	.section	.tdata,"awT",@progbits
	.align 8
	.type	wide, @object
	.size	wide, 8
wide:
	.quad	-3
	.section	.tbss,"awT",@nobits
	.align 4
	.type	calls, @object
	.size	calls, 4
calls:
	.zero	4
	.globl	name
	.section	.tdata
	.align 16
	.type	name, @object
	.size	name, 16
name:
	.string	"main"
	.zero	11
	.globl	counter
	.align 4
	.type	counter, @object
	.size	counter, 4
counter:
	.long	5
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
