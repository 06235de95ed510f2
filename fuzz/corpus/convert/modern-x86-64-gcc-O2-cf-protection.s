<	.file	"control.c"
	.text
	.p2align 4
	.type	interpret, @function
interpret:
.LFB25:
	.cfi_startproc
	movzbl	(%rdi), %eax
	leaq	ops.0(%rip), %rsi
	movq	%rdi, %rdx
	movq	(%rsi,%rax,8), %rcx
	xorl	%eax, %eax
	jmp	*%rcx
	.p2align 4,,10
	.p2align 3
.L8:
	endbr64
	subl	$1, %eax
	cltq
	movl	-72(%rsp,%rax,4), %eax
	ret
	.p2align 4,,10
	.p2align 3
.L7:
	endbr64
	leal	-1(%rax), %ecx
	addq	$1, %rdx
	movslq	%ecx, %rcx
	negl	-72(%rsp,%rcx,4)
	movzbl	(%rdx), %ecx
	movq	(%rsi,%rcx,8), %rcx
	jmp	*%rcx
	.p2align 4,,10
	.p2align 3
.L6:
	endbr64
	leal	-1(%rax), %edi
	subl	$2, %eax
	addq	$1, %rdx
	cltq
	movslq	%edi, %r8
	movl	-72(%rsp,%rax,4), %ecx
	imull	-72(%rsp,%r8,4), %ecx
	movl	%ecx, -72(%rsp,%rax,4)
	movzbl	(%rdx), %eax
	movq	(%rsi,%rax,8), %rcx
	movl	%edi, %eax
	jmp	*%rcx
	.p2align 4,,10
	.p2align 3
.L4:
	endbr64
	leal	-1(%rax), %edi
	subl	$2, %eax
	addq	$1, %rdx
	cltq
	movslq	%edi, %rcx
	movl	-72(%rsp,%rcx,4), %ecx
	addl	%ecx, -72(%rsp,%rax,4)
	movzbl	(%rdx), %eax
	movq	(%rsi,%rax,8), %rcx
	movl	%edi, %eax
	jmp	*%rcx
	.p2align 4,,10
	.p2align 3
.L3:
	endbr64
	movzbl	1(%rdx), %edi
	movslq	%eax, %rcx
	addq	$2, %rdx
	addl	$1, %eax
	movl	%edi, -72(%rsp,%rcx,4)
	movzbl	(%rdx), %ecx
	movq	(%rsi,%rcx,8), %rcx
	jmp	*%rcx
	.cfi_endproc
.LFE25:
	.size	interpret, .-interpret
	.p2align 4
	.type	add, @function
add:
.LFB28:
	.cfi_startproc
	endbr64
	leal	(%rdi,%rsi), %eax
	ret
	.cfi_endproc
.LFE28:
	.size	add, .-add
	.p2align 4
	.type	sub, @function
sub:
.LFB29:
	.cfi_startproc
	endbr64
	movl	%edi, %eax
	subl	%esi, %eax
	ret
	.cfi_endproc
.LFE29:
	.size	sub, .-sub
	.p2align 4
	.type	mul, @function
mul:
.LFB30:
	.cfi_startproc
	endbr64
	movl	%edi, %eax
	imull	%esi, %eax
	ret
	.cfi_endproc
.LFE30:
	.size	mul, .-mul
	.p2align 4
	.type	compare, @function
compare:
.LFB31:
	.cfi_startproc
	endbr64
	movl	(%rsi), %eax
	cmpl	%eax, (%rdi)
	setg	%al
	setl	%dl
	movzbl	%dl, %edx
	movzbl	%al, %eax
	subl	%edx, %eax
	ret
	.cfi_endproc
.LFE31:
	.size	compare, .-compare
	.p2align 4
	.type	fib, @function
fib:
.LFB27:
	.cfi_startproc
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	movl	%edi, %r15d
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$104, %rsp
	.cfi_def_cfa_offset 160
	cmpl	$1, %edi
	je	.L20
	leal	-1(%rdi), %edx
	movl	%edi, %r13d
	xorl	%ebx, %ebx
	movl	%edx, %eax
	andl	$-2, %eax
	subl	%eax, %r13d
	movl	%edx, %eax
	movl	%r13d, %r12d
	cmpl	%r12d, %r15d
	je	.L21
.L66:
	subl	$2, %r15d
	movl	%eax, %ebp
	movl	%ebx, 32(%rsp)
	xorl	%r13d, %r13d
	movl	%r15d, %edx
	movl	%r12d, 36(%rsp)
	movl	%r15d, %r14d
	andl	$-2, %edx
	subl	%edx, %ebp
	movl	%ebp, %r12d
.L44:
	leal	-1(%rax), %ecx
	movl	%ecx, %edi
	cmpl	%r12d, %eax
	je	.L22
.L65:
	leal	-2(%rax), %esi
	movl	%ecx, %edx
	movl	%r13d, 40(%rsp)
	xorl	%ebx, %ebx
	movl	%esi, %eax
	movl	%r12d, 44(%rsp)
	movl	%r14d, %r15d
	movl	%esi, %r8d
	andl	$-2, %eax
	movl	%ebx, %r14d
	subl	%eax, %edx
	movl	%edx, 64(%rsp)
.L42:
	movl	64(%rsp), %edx
	leal	-1(%rdi), %ecx
	movl	%ecx, %eax
	cmpl	%edx, %edi
	je	.L23
	leal	-2(%rdi), %ecx
	movl	%eax, %esi
	xorl	%ebx, %ebx
	movl	%ecx, %edi
	movl	%ecx, 48(%rsp)
	andl	$-2, %edi
	subl	%edi, %esi
	movl	%esi, 60(%rsp)
	movl	%r15d, %esi
	movl	%ebx, %r15d
	movl	%esi, %ebx
.L40:
	leal	-1(%rax), %r9d
	movl	%r9d, %r10d
	cmpl	%eax, 60(%rsp)
	je	.L24
	leal	-2(%rax), %r9d
	movl	%r10d, %r13d
	xorl	%r12d, %r12d
	movl	%r8d, 52(%rsp)
	movl	%r9d, %eax
	movl	%r9d, 56(%rsp)
	movl	%r15d, %esi
	movl	%r14d, %r8d
	andl	$-2, %eax
	movl	%r10d, %r15d
	movl	%r12d, %r14d
	subl	%eax, %r13d
	movl	%r13d, %ebp
.L38:
	leal	-1(%r15), %r11d
	movl	%r11d, %eax
	cmpl	%r15d, %ebp
	je	.L25
	subl	$2, %r15d
	movl	%r11d, %ecx
	xorl	%r12d, %r12d
	movl	%r8d, %r10d
	movl	%r15d, %edi
	movl	%esi, %r13d
	andl	$-2, %edi
	subl	%edi, %ecx
	movl	%ecx, 16(%rsp)
.L36:
	movl	16(%rsp), %edx
	leal	-1(%rax), %edi
	movl	%edi, %ecx
	cmpl	%edx, %eax
	je	.L26
	leal	-2(%rax), %r11d
	leal	-3(%rax), %edi
	movl	%ecx, %edx
	xorl	%esi, %esi
	movl	%r11d, %eax
	andl	$-2, %eax
	subl	%eax, %edx
	movl	%edx, 28(%rsp)
.L34:
	movl	28(%rsp), %edx
	leal	-1(%rcx), %eax
	movl	%eax, %r8d
	cmpl	%edx, %ecx
	je	.L27
	movl	%edi, %eax
	movl	%r8d, %edx
	movl	%ecx, 20(%rsp)
	andl	$-2, %eax
	movl	%r15d, 24(%rsp)
	movl	%ebx, %r15d
	movl	%edi, %ebx
	subl	%eax, %edx
	movl	%edx, 12(%rsp)
	xorl	%edx, %edx
.L32:
	movl	12(%rsp), %eax
	leal	-1(%r8), %r9d
	cmpl	%eax, %r8d
	je	.L28
	xorl	%ecx, %ecx
.L29:
	leal	-1(%r9), %edi
	movl	%r11d, 92(%rsp)
	movl	%ecx, 88(%rsp)
	movl	%edx, 84(%rsp)
	movl	%r8d, 80(%rsp)
	movl	%esi, 76(%rsp)
	movl	%r10d, 72(%rsp)
	movl	%r9d, 68(%rsp)
	call	fib
	movl	68(%rsp), %r9d
	movl	88(%rsp), %ecx
	movl	72(%rsp), %r10d
	movl	76(%rsp), %esi
	subl	$2, %r9d
	addl	%eax, %ecx
	movl	80(%rsp), %r8d
	movl	84(%rsp), %edx
	cmpl	$1, %r9d
	movl	92(%rsp), %r11d
	jg	.L29
	leal	-3(%r8), %edi
	subl	$2, %r8d
	andl	$1, %edi
	addl	%ecx, %edi
	addl	%edi, %edx
	cmpl	$1, %r8d
	jg	.L32
	movl	%ebx, %edi
	movl	20(%rsp), %ecx
	movl	%r15d, %ebx
	movl	24(%rsp), %r15d
.L31:
	addl	%edx, %r8d
	subl	$2, %ecx
	subl	$2, %edi
	addl	%r8d, %esi
	cmpl	$1, %ecx
	jg	.L34
	addl	%esi, %ecx
	movl	%r11d, %eax
	addl	%ecx, %r12d
	cmpl	$1, %r11d
	jg	.L36
.L63:
	movl	%r10d, %r8d
	movl	%r13d, %esi
.L35:
	addl	%r12d, %eax
	addl	%eax, %r14d
	cmpl	$1, %r15d
	jg	.L38
	movl	%r14d, %r12d
	movl	56(%rsp), %r9d
	movl	%r8d, %r14d
	movl	52(%rsp), %r8d
	movl	%r15d, %r10d
	movl	%esi, %r15d
.L37:
	addl	%r12d, %r10d
	movl	%r9d, %eax
	addl	%r10d, %r15d
	cmpl	$1, %r9d
	jg	.L40
	movl	%ebx, %esi
	movl	48(%rsp), %ecx
	movl	%r15d, %ebx
	movl	%esi, %r15d
.L39:
	addl	%eax, %ebx
	movl	%ecx, %edi
	addl	%ebx, %r14d
	cmpl	$1, %ecx
	jg	.L42
	movl	%r14d, %ebx
	movl	40(%rsp), %r13d
	movl	%r8d, %esi
	movl	44(%rsp), %r12d
	addl	%edi, %ebx
	movl	%r15d, %r14d
	movl	%esi, %eax
	addl	%ebx, %r13d
	cmpl	$1, %esi
	jg	.L44
.L64:
	movl	32(%rsp), %ebx
	addl	%r13d, %eax
	movl	%r14d, %r15d
	movl	36(%rsp), %r12d
	addl	%eax, %ebx
	cmpl	$1, %r15d
	jg	.L62
.L59:
	addl	%ebx, %r15d
	jmp	.L20
	.p2align 4,,10
	.p2align 3
.L26:
	movl	%r10d, %r8d
	movl	%r13d, %esi
	subl	$2, %eax
	addl	%edi, %r12d
	jmp	.L35
	.p2align 4,,10
	.p2align 3
.L27:
	addl	%eax, %esi
	subl	$2, %ecx
	movl	%r11d, %eax
	addl	%esi, %ecx
	addl	%ecx, %r12d
	cmpl	$1, %r11d
	jg	.L36
	jmp	.L63
	.p2align 4,,10
	.p2align 3
.L28:
	movl	%ebx, %edi
	movl	20(%rsp), %ecx
	movl	%r15d, %ebx
	subl	$2, %r8d
	movl	24(%rsp), %r15d
	addl	%r9d, %edx
	jmp	.L31
.L25:
	movl	%r15d, %r10d
	movl	%r14d, %r12d
	movl	56(%rsp), %r9d
	movl	%r8d, %r14d
	movl	%esi, %r15d
	movl	52(%rsp), %r8d
	subl	$2, %r10d
	addl	%r11d, %r12d
	jmp	.L37
.L24:
	movl	%ebx, %edx
	movl	%r15d, %ebx
	movl	48(%rsp), %ecx
	subl	$2, %eax
	movl	%edx, %r15d
	addl	%r9d, %ebx
	jmp	.L39
.L23:
	movl	%r14d, %ebx
	movl	40(%rsp), %r13d
	subl	$2, %edi
	movl	%r8d, %esi
	addl	%ecx, %ebx
	movl	44(%rsp), %r12d
	movl	%r15d, %r14d
	movl	%esi, %eax
	addl	%edi, %ebx
	addl	%ebx, %r13d
	cmpl	$1, %esi
	jle	.L64
	leal	-1(%rax), %ecx
	movl	%ecx, %edi
	cmpl	%r12d, %eax
	jne	.L65
.L22:
	movl	32(%rsp), %ebx
	subl	$2, %eax
	addl	%ecx, %r13d
	movl	%r14d, %r15d
	addl	%r13d, %eax
	movl	36(%rsp), %r12d
	addl	%eax, %ebx
	cmpl	$1, %r15d
	jle	.L59
.L62:
	leal	-1(%r15), %edx
	movl	%edx, %eax
	cmpl	%r12d, %r15d
	jne	.L66
.L21:
	addl	%ebx, %edx
	leal	-2(%r15,%rdx), %r15d
.L20:
	addq	$104, %rsp
	.cfi_def_cfa_offset 56
	movl	%r15d, %eax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE27:
	.size	fib, .-fib
	.p2align 4
	.type	ackermann, @function
ackermann:
.LFB26:
	.cfi_startproc
	testl	%edi, %edi
	je	.L239
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movl	%edi, %ebx
	subq	$24, %rsp
	.cfi_def_cfa_offset 80
	testl	%esi, %esi
	jne	.L238
	leal	-1(%rbx), %r12d
	movl	$1, %esi
	testl	%r12d, %r12d
	je	.L68
.L248:
	testl	%esi, %esi
	jne	.L124
	movl	$1, %esi
	subl	$2, %ebx
	je	.L68
.L238:
	subl	$1, %esi
	testl	%esi, %esi
	jne	.L240
	leal	-1(%rbx), %r12d
	movl	$1, %eax
	movl	%r12d, %ebp
	testl	%r12d, %r12d
	je	.L73
.L74:
	movl	%ebp, %r13d
	cmpl	$1, %eax
	jne	.L241
.L76:
	movl	$1, %eax
	subl	$1, %ebp
	je	.L80
	.p2align 4,,10
	.p2align 3
.L81:
	movl	%ebp, %r14d
	cmpl	$1, %eax
	jne	.L242
.L83:
	movl	$1, %eax
	subl	$1, %ebp
	je	.L87
	.p2align 4,,10
	.p2align 3
.L88:
	movl	%ebp, %r15d
	cmpl	$1, %eax
	jne	.L243
.L90:
	movl	$1, %eax
	subl	$1, %ebp
	je	.L94
	.p2align 4,,10
	.p2align 3
.L95:
	movl	%ebp, %edx
	cmpl	$1, %eax
	jne	.L244
.L97:
	movl	$1, %eax
	subl	$1, %ebp
	je	.L101
	.p2align 4,,10
	.p2align 3
.L102:
	movl	%ebp, %ecx
	cmpl	$1, %eax
	jne	.L245
.L104:
	movl	$1, %eax
	subl	$1, %ebp
	je	.L108
.L142:
	movl	%ebp, %r8d
.L111:
	movl	$1, %eax
	subl	$1, %ebp
	je	.L115
.L234:
	subl	$1, %eax
.L118:
	movl	%ebp, %r9d
.L120:
	movl	%r9d, %edi
	subl	$1, %r9d
	testl	%eax, %eax
	jne	.L246
	movl	$1, %eax
.L122:
	testl	%r9d, %r9d
	jne	.L120
	movl	%ebp, %esi
	addl	$1, %eax
	subl	$1, %esi
	je	.L115
	testl	%eax, %eax
	jne	.L247
	movl	$1, %eax
	subl	$2, %ebp
	jne	.L234
.L115:
	movl	%r8d, %ebp
	addl	$1, %eax
	subl	$1, %ebp
	je	.L108
	testl	%eax, %eax
	jne	.L109
	subl	$2, %r8d
	movl	$1, %eax
	movl	%r8d, %ebp
	je	.L108
.L109:
	cmpl	$1, %eax
	je	.L142
	subl	$2, %eax
	movl	%ebp, %r8d
	jmp	.L118
	.p2align 4,,10
	.p2align 3
.L108:
	movl	%ecx, %ebp
	addl	$1, %eax
	subl	$1, %ebp
	je	.L101
	testl	%eax, %eax
	jne	.L102
	subl	$2, %ecx
	movl	$1, %eax
	movl	%ecx, %ebp
	jne	.L102
.L101:
	movl	%edx, %ebp
	addl	$1, %eax
	subl	$1, %ebp
	je	.L94
	testl	%eax, %eax
	jne	.L95
	subl	$2, %edx
	movl	$1, %eax
	movl	%edx, %ebp
	jne	.L95
.L94:
	movl	%r15d, %ebp
	addl	$1, %eax
	subl	$1, %ebp
	je	.L87
	testl	%eax, %eax
	jne	.L88
	subl	$2, %r15d
	movl	$1, %eax
	movl	%r15d, %ebp
	jne	.L88
.L87:
	movl	%r14d, %ebp
	addl	$1, %eax
	subl	$1, %ebp
	je	.L80
	testl	%eax, %eax
	jne	.L81
	subl	$2, %r14d
	movl	$1, %eax
	movl	%r14d, %ebp
	jne	.L81
.L80:
	movl	%r13d, %ebp
	addl	$1, %eax
	subl	$1, %ebp
	je	.L73
	testl	%eax, %eax
	jne	.L74
	movl	%r13d, %ebp
	movl	$1, %eax
	subl	$2, %ebp
	jne	.L74
.L73:
	leal	1(%rax), %esi
	testl	%r12d, %r12d
	jne	.L248
.L68:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	leal	1(%rsi), %eax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L246:
	.cfi_restore_state
	leal	-1(%rax), %esi
	movl	%edx, 12(%rsp)
	movl	%ecx, 8(%rsp)
	movl	%r9d, 4(%rsp)
	movl	%r8d, (%rsp)
	call	ackermann
	movl	(%rsp), %r8d
	movl	4(%rsp), %r9d
	movl	8(%rsp), %ecx
	movl	12(%rsp), %edx
	jmp	.L122
	.p2align 4,,10
	.p2align 3
.L245:
	subl	$2, %eax
.L114:
	movl	%ebp, %r8d
	testl	%eax, %eax
	je	.L111
	jmp	.L234
	.p2align 4,,10
	.p2align 3
.L244:
	subl	$2, %eax
.L107:
	movl	%ebp, %ecx
	testl	%eax, %eax
	je	.L104
	subl	$1, %eax
	jmp	.L114
	.p2align 4,,10
	.p2align 3
.L243:
	subl	$2, %eax
.L100:
	movl	%ebp, %edx
	testl	%eax, %eax
	je	.L97
	subl	$1, %eax
	jmp	.L107
	.p2align 4,,10
	.p2align 3
.L242:
	subl	$2, %eax
.L93:
	movl	%ebp, %r15d
	testl	%eax, %eax
	je	.L90
	subl	$1, %eax
	jmp	.L100
	.p2align 4,,10
	.p2align 3
.L240:
	cmpl	$1, %esi
	jne	.L249
	movl	%ebx, %r13d
	movl	%ebx, %ebp
	leal	-1(%rbx), %r12d
	jmp	.L76
	.p2align 4,,10
	.p2align 3
.L241:
	subl	$2, %eax
.L86:
	movl	%ebp, %r14d
	testl	%eax, %eax
	je	.L83
	subl	$1, %eax
	jmp	.L93
	.p2align 4,,10
	.p2align 3
.L239:
	.cfi_def_cfa_offset 8
	.cfi_restore 3
	.cfi_restore 6
	.cfi_restore 12
	.cfi_restore 13
	.cfi_restore 14
	.cfi_restore 15
	leal	1(%rsi), %eax
	ret
.L124:
	.cfi_def_cfa_offset 80
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movl	%r12d, %ebx
	jmp	.L238
.L247:
	movl	%esi, %ebp
	jmp	.L234
.L249:
	leal	-2(%rsi), %eax
	movl	%ebx, %r13d
	leal	-1(%rbx), %r12d
	movl	%ebx, %ebp
	jmp	.L86
	.cfi_endproc
.LFE26:
	.size	ackermann, .-ackermann
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"one"
.LC1:
	.string	"hundred"
.LC2:
	.string	"thousand"
.LC3:
	.string	"two^16"
.LC4:
	.string	"other"
.LC5:
	.string	"dense %d\n"
.LC6:
	.string	"jumps %d\n"
.LC9:
	.string	"sparse %u %s\n"
.LC10:
	.string	"interpret %d\n"
.LC11:
	.string	"ackermann %u fib %d\n"
.LC12:
	.string	"operations %d\n"
.LC15:
	.string	"%d%c"
.LC16:
	.string	"longjmp %d depth %d\n"
	.section	.text.unlikely,"ax",@progbits
.LCOLDB17:
	.section	.text.startup,"ax",@progbits
.LHOTB17:
	.p2align 4
	.globl	main
	.type	main, @function
main:
.LFB33:
	.cfi_startproc
	endbr64
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	movl	$3, %esi
	leal	11(%rdi), %r8d
	leaq	CSWTCH.7(%rip), %r9
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	movl	%edi, %r12d
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	leal	-2(%rdi), %ebp
	subl	%r12d, %esi
	movl	$-1, %edi
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movl	%ebp, %eax
	xorl	%ebx, %ebx
	subq	$88, %rsp
	.cfi_def_cfa_offset 144
	.p2align 4,,10
	.p2align 3
.L252:
	movl	%edi, %ecx
	cmpl	$9, %eax
	ja	.L251
	movl	%eax, %edx
	movl	(%r9,%rdx,4), %ecx
.L251:
	leal	(%rsi,%rax), %edx
	addl	$1, %eax
	imull	%ecx, %edx
	addl	%edx, %ebx
	cmpl	%r8d, %eax
	jne	.L252
	movl	%ebx, %esi
	leaq	.LC5(%rip), %rdi
	xorl	%eax, %eax
	call	printf@PLT
	leal	8(%r12), %ecx
	leaq	.L255(%rip), %rdx
	.p2align 4,,10
	.p2align 3
.L262:
	cmpl	$6, %ebp
	ja	.L274
	movl	%ebp, %eax
	movslq	(%rdx,%rax,4), %rax
	addq	%rdx, %rax
	notrack jmp	*%rax
	.section	.rodata
	.align 4
	.align 4
.L255:
	.long	.L261-.L255
	.long	.L260-.L255
	.long	.L259-.L255
	.long	.L258-.L255
	.long	.L257-.L255
	.long	.L256-.L255
	.long	.L254-.L255
	.section	.text.startup
	.p2align 4,,10
	.p2align 3
.L256:
	movslq	%ebx, %rax
	movl	%ebx, %esi
	imulq	$1717986919, %rax, %rax
	sarl	$31, %esi
	sarq	$33, %rax
	subl	%esi, %eax
	leal	(%rax,%rax,4), %eax
	subl	%eax, %ebx
	addl	$1, %ebx
	.p2align 4,,10
	.p2align 3
.L253:
	addl	$1, %ebp
	cmpl	%ebp, %ecx
	jne	.L262
	movl	%ebx, %esi
	leaq	.LC6(%rip), %rdi
	leaq	16(%rsp), %r12
	xorl	%eax, %eax
	call	printf@PLT
	movdqa	.LC7(%rip), %xmm0
	movq	.LC8(%rip), %rax
	leaq	40(%rsp), %r15
	leaq	.LC2(%rip), %r14
	leaq	.LC3(%rip), %r13
	movq	%rax, 32(%rsp)
	leaq	.LC4(%rip), %rbp
	movaps	%xmm0, 16(%rsp)
	jmp	.L265
	.p2align 4,,10
	.p2align 3
.L287:
	leaq	.LC0(%rip), %rdx
	cmpl	$1, %esi
	je	.L263
	cmpl	$100, %esi
	leaq	.LC1(%rip), %rdx
	cmovne	%rbp, %rdx
.L263:
	leaq	.LC9(%rip), %rdi
	xorl	%eax, %eax
	addq	$4, %r12
	call	printf@PLT
	cmpq	%r15, %r12
	je	.L286
.L265:
	movl	(%r12), %esi
	movq	%r14, %rdx
	cmpl	$1000, %esi
	je	.L263
	jbe	.L287
	cmpl	$65536, %esi
	movq	%rbp, %rdx
	cmove	%r13, %rdx
	jmp	.L263
	.p2align 4,,10
	.p2align 3
.L257:
	movslq	%ebx, %rax
	sarl	$31, %ebx
	imulq	$1431655766, %rax, %rax
	shrq	$32, %rax
	subl	%ebx, %eax
	leal	1(%rax), %ebx
	jmp	.L253
	.p2align 4,,10
	.p2align 3
.L258:
	leal	1(,%rbx,4), %ebx
	jmp	.L253
	.p2align 4,,10
	.p2align 3
.L259:
	subl	$6, %ebx
	jmp	.L253
	.p2align 4,,10
	.p2align 3
.L260:
	leal	1(%rbx,%rbx,2), %ebx
	jmp	.L253
	.p2align 4,,10
	.p2align 3
.L261:
	addl	$2, %ebx
	jmp	.L253
	.p2align 4,,10
	.p2align 3
.L254:
	xorl	$9, %ebx
	addl	$1, %ebx
	jmp	.L253
	.p2align 4,,10
	.p2align 3
.L286:
	leaq	6(%rsp), %rdi
	xorl	%r13d, %r13d
	movl	$2863311531, %ebp
	movabsq	$217580165704713728, %rax
	movq	%rax, 6(%rsp)
	movl	$1025, %eax
	movl	$3, %r14d
	leaq	operations(%rip), %r12
	movw	%ax, 14(%rsp)
	call	interpret
	leaq	.LC10(%rip), %rdi
	movl	%eax, %esi
	xorl	%eax, %eax
	call	printf@PLT
	movl	$20, %edi
	call	fib
	movl	$3, %esi
	movl	$2, %edi
	movl	%eax, %r10d
	call	ackermann
	movl	%r10d, %edx
	leaq	.LC11(%rip), %rdi
	movl	%eax, %esi
	xorl	%eax, %eax
	call	printf@PLT
	.p2align 4,,10
	.p2align 3
.L266:
	movl	%r13d, %eax
	movl	%r14d, %edi
	imulq	%rbp, %rax
	shrq	$33, %rax
	leal	(%rax,%rax,2), %edx
	movl	%r13d, %eax
	addl	$1, %r13d
	subl	%edx, %eax
	movl	%r13d, %esi
	cltq
	call	*(%r12,%rax,8)
	movl	%eax, %r14d
	cmpl	$9, %r13d
	jne	.L266
	movl	%eax, %esi
	leaq	.LC12(%rip), %rdi
	xorl	%eax, %eax
	call	printf@PLT
	leaq	48(%rsp), %rbp
	movl	$4, %edx
	movdqa	.LC13(%rip), %xmm0
	leaq	compare(%rip), %rcx
	movl	$8, %esi
	movq	%rbp, %rdi
	movaps	%xmm0, 48(%rsp)
	movdqa	.LC14(%rip), %xmm0
	leaq	76(%rsp), %r12
	leaq	80(%rsp), %r15
	leaq	.LC15(%rip), %r13
	movaps	%xmm0, 64(%rsp)
	call	qsort@PLT
	.p2align 4,,10
	.p2align 3
.L269:
	cmpq	%rbp, %r12
	je	.L288
	movl	0(%rbp), %esi
	movl	$32, %edx
	movq	%r13, %rdi
	xorl	%eax, %eax
	addq	$4, %rbp
	call	printf@PLT
	cmpq	%rbp, %r15
	jne	.L269
	.p2align 4,,10
	.p2align 3
.L270:
	addl	%ebx, %r14d
	leaq	escape(%rip), %rdi
	movl	%r14d, before_jump.1(%rip)
	call	_setjmp@PLT
	endbr64
	movl	%eax, %ebx
	testl	%eax, %eax
	je	.L289
	movl	depth_reached(%rip), %edx
	movl	%eax, %esi
	leaq	.LC16(%rip), %rdi
	xorl	%eax, %eax
	call	printf@PLT
	movl	before_jump.1(%rip), %eax
	addq	$88, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	addl	%ebx, %eax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	movslq	%eax, %rdx
	movl	%eax, %ecx
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	imulq	$-1840700269, %rdx, %rdx
	sarl	$31, %ecx
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	shrq	$32, %rdx
	addl	%eax, %edx
	sarl	$2, %edx
	subl	%ecx, %edx
	leal	0(,%rdx,8), %ecx
	subl	%edx, %ecx
	subl	%ecx, %eax
	addl	$30, %eax
	ret
	.p2align 4,,10
	.p2align 3
.L288:
	.cfi_restore_state
	movl	76(%rsp), %esi
	movl	$10, %edx
	leaq	.LC15(%rip), %rdi
	xorl	%eax, %eax
	call	printf@PLT
	jmp	.L270
.L289:
	movl	$60, %esi
	leaq	escape(%rip), %rdi
	movl	$1, depth_reached(%rip)
	movl	$2, depth_reached(%rip)
	movl	$3, depth_reached(%rip)
	movl	$4, depth_reached(%rip)
	movl	$5, depth_reached(%rip)
	movl	$6, depth_reached(%rip)
	call	longjmp@PLT
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.type	main.cold, @function
main.cold:
.LFSB33:
.L274:
	.cfi_def_cfa_offset 144
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movl	$1, %ebx
	jmp	.L253
	.cfi_endproc
.LFE33:
	.section	.text.startup
	.size	main, .-main
	.section	.text.unlikely
	.size	main.cold, .-main.cold
.LCOLDE17:
	.section	.text.startup
.LHOTE17:
	.section	.rodata
	.align 32
	.type	CSWTCH.7, @object
	.size	CSWTCH.7, 40
CSWTCH.7:
	.long	11
	.long	23
	.long	14
	.long	5
	.long	-4
	.long	77
	.long	1000
	.long	56
	.long	-1
	.long	9
	.section	.data.rel.ro.local,"aw"
	.align 32
	.type	ops.0, @object
	.size	ops.0, 40
ops.0:
	.quad	.L3
	.quad	.L4
	.quad	.L6
	.quad	.L7
	.quad	.L8
	.local	before_jump.1
	.comm	before_jump.1,4,4
	.local	depth_reached
	.comm	depth_reached,4,4
	.local	escape
	.comm	escape,200,32
	.align 16
	.type	operations, @object
	.size	operations, 24
operations:
	.quad	add
	.quad	sub
	.quad	mul
	.section	.rodata.cst16,"aM",@progbits,16
	.align 16
.LC7:
	.long	1
	.long	2
	.long	100
	.long	1000
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC8:
	.long	65536
	.long	7
	.section	.rodata.cst16
	.align 16
.LC13:
	.long	42
	.long	-7
	.long	19
	.long	0
	.align 16
.LC14:
	.long	3
	.long	99
	.long	-50
	.long	8
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
	.section	.note.gnu.property,"a"
	.align 8
	.long	1f - 0f
	.long	4f - 1f
	.long	5
0:
	.string	"GNU"
1:
	.align 8
	.long	0xc0000002
	.long	3f - 2f
2:
	.long	0x3
3:
	.align 8
4:
