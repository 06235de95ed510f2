<	.file	"seedx.cpp"
	.text
	.section	.text._ZNK1S1fEv,"axG",@progbits,_ZNK1S1fEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNK1S1fEv
	.type	_ZNK1S1fEv, @function
_ZNK1S1fEv:
.LFB19:
	.cfi_startproc
	movl	$1, %eax
	ret
	.cfi_endproc
.LFE19:
	.size	_ZNK1S1fEv, .-_ZNK1S1fEv
	.section	.text._ZN1SD2Ev,"axG",@progbits,_ZN1SD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN1SD2Ev
	.type	_ZN1SD2Ev, @function
_ZN1SD2Ev:
.LFB21:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE21:
	.size	_ZN1SD2Ev, .-_ZN1SD2Ev
	.weak	_ZN1SD1Ev
	.set	_ZN1SD1Ev,_ZN1SD2Ev
	.section	.text._ZN1SD0Ev,"axG",@progbits,_ZN1SD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN1SD0Ev
	.type	_ZN1SD0Ev, @function
_ZN1SD0Ev:
.LFB23:
	.cfi_startproc
	movl	$8, %esi
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE23:
	.size	_ZN1SD0Ev, .-_ZN1SD0Ev
	.text
	.p2align 4
	.globl	_Z3useRK1S
	.type	_Z3useRK1S, @function
_Z3useRK1S:
.LFB25:
	.cfi_startproc
	movq	(%rdi), %rcx
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	_ZNK1S1fEv(%rip), %rsi
	movl	$1, %eax
	movq	(%rcx), %rdx
	cmpq	%rsi, %rdx
	jne	.L13
.L6:
	movl	_ZZ7next_idvE2id(%rip), %esi
	leal	1(%rsi), %edx
	addl	%edx, %eax
	movl	%edx, _ZZ7next_idvE2id(%rip)
	movq	-8(%rcx), %rdx
	addl	shared(%rip), %eax
	addl	pair(%rip), %eax
	movq	8(%rdx), %rcx
	leaq	_ZTS1S(%rip), %rdx
	cmpq	%rdx, %rcx
	je	.L14
	cmpb	$42, (%rcx)
	je	.L5
	movzbl	(%rcx), %edx
	subl	$49, %edx
	je	.L15
.L9:
	cmpl	$1, %edx
	adcl	$0, %eax
.L5:
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L15:
	.cfi_restore_state
	movzbl	1(%rcx), %edx
	subl	$83, %edx
	jne	.L9
	movzbl	2(%rcx), %edx
	cmpl	$1, %edx
	adcl	$0, %eax
	jmp	.L5
	.p2align 4,,10
	.p2align 3
.L13:
	movq	%rdi, %rbx
	call	*%rdx
	movq	(%rbx), %rcx
	jmp	.L6
	.p2align 4,,10
	.p2align 3
.L14:
	addl	$1, %eax
	popq	%rbx
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE25:
	.size	_Z3useRK1S, .-_Z3useRK1S
	.p2align 4
	.globl	_Z4makev
	.type	_Z4makev, @function
_Z4makev:
.LFB26:
	.cfi_startproc
	subq	$8, %rsp
	.cfi_def_cfa_offset 16
	movl	$8, %edi
	call	_Znwm@PLT
	leaq	16+_ZTV1S(%rip), %rdx
	movq	%rdx, (%rax)
	addq	$8, %rsp
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE26:
	.size	_Z4makev, .-_Z4makev
	.weak	_ZTS1S
	.section	.rodata._ZTS1S,"aG",@progbits,_ZTS1S,comdat
	.type	_ZTS1S, @object
	.size	_ZTS1S, 3
_ZTS1S:
	.string	"1S"
	.weak	_ZTI1S
	.section	.data.rel.ro._ZTI1S,"awG",@progbits,_ZTI1S,comdat
	.align 8
	.type	_ZTI1S, @object
	.size	_ZTI1S, 16
_ZTI1S:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTS1S
	.weak	_ZTV1S
	.section	.data.rel.ro.local._ZTV1S,"awG",@progbits,_ZTV1S,comdat
	.align 8
	.type	_ZTV1S, @object
	.size	_ZTV1S, 40
_ZTV1S:
	.quad	0
	.quad	_ZTI1S
	.quad	_ZNK1S1fEv
	.quad	_ZN1SD1Ev
	.quad	_ZN1SD0Ev
	.weak	pair
	.section	.data.pair,"awG",@progbits,pair,comdat
	.align 8
	.type	pair, @gnu_unique_object
	.size	pair, 8
pair:
	.long	1
	.long	2
	.weak	shared
	.section	.data.shared,"awG",@progbits,shared,comdat
	.align 4
	.type	shared, @gnu_unique_object
	.size	shared, 4
shared:
	.long	7
	.weak	_ZZ7next_idvE2id
	.section	.data._ZZ7next_idvE2id,"awG",@progbits,_ZZ7next_idvE2id,comdat
	.align 4
	.type	_ZZ7next_idvE2id, @gnu_unique_object
	.size	_ZZ7next_idvE2id, 4
_ZZ7next_idvE2id:
	.long	5
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
