# gcc -m32 -O2 -S (PIE, the default) of a small program: thunks in COMDAT groups, GOTOFF, a switch table, .cfi_*.
	.file	"prog.c"
	.text
	.p2align 4
	.weak	weakfn
	.type	weakfn, @function
weakfn:
.LFB11:
	.cfi_startproc
	movl	4(%esp), %eax
	addl	$1, %eax
	ret
	.cfi_endproc
.LFE11:
	.size	weakfn, .-weakfn
	.p2align 4
	.globl	hiddenfn
	.hidden	hiddenfn
	.type	hiddenfn, @function
hiddenfn:
.LFB12:
	.cfi_startproc
	movl	4(%esp), %eax
	addl	%eax, %eax
	ret
	.cfi_endproc
.LFE12:
	.size	hiddenfn, .-hiddenfn
	.p2align 4
	.globl	mul
	.type	mul, @function
mul:
.LFB13:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	pushl	%edi
	.cfi_def_cfa_offset 12
	.cfi_offset 7, -12
	pushl	%esi
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	pushl	%ebx
	.cfi_def_cfa_offset 20
	.cfi_offset 3, -20
	movl	28(%esp), %ebx
	movl	24(%esp), %eax
	movl	20(%esp), %ecx
	movl	32(%esp), %edx
	imull	%ebx, %eax
	imull	%ecx, %edx
	movl	%eax, %esi
	movl	%ebx, %eax
	addl	%edx, %esi
	mull	%ecx
	movl	%edx, %ebx
	movl	%eax, %ecx
	addl	%esi, %ebx
	movl	%eax, %esi
	movl	%ebx, %edx
	movl	%ebx, %edi
	andl	$1073741823, %esi
	shrdl	$30, %edx, %eax
	sarl	$31, %edi
	andl	$1073741823, %eax
	movl	%edi, %ebp
	andl	$-2, %edi
	addl	%eax, %esi
	movl	%ebx, %eax
	andl	$1, %ebp
	shrl	$28, %eax
	addl	%eax, %esi
	addl	%ebp, %esi
	movl	$-1431655765, %ebp
	movl	%esi, %eax
	mull	%ebp
	movl	%edx, %eax
	andl	$-2, %edx
	shrl	%eax
	addl	%eax, %edx
	movl	%ecx, %eax
	subl	%edx, %esi
	movl	%ebx, %edx
	popl	%ebx
	.cfi_restore 3
	.cfi_def_cfa_offset 16
	addl	%edi, %esi
	movl	%esi, %edi
	sarl	$31, %edi
	subl	%esi, %eax
	popl	%esi
	.cfi_restore 6
	.cfi_def_cfa_offset 12
	sbbl	%edi, %edx
	popl	%edi
	.cfi_restore 7
	.cfi_def_cfa_offset 8
	imull	$-1431655765, %edx, %ecx
	imull	$-1431655766, %eax, %edx
	addl	%edx, %ecx
	mull	%ebp
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa_offset 4
	addl	%ecx, %edx
	ret
	.cfi_endproc
.LFE13:
	.size	mul, .-mul
	.p2align 4
	.globl	fd
	.type	fd, @function
fd:
.LFB14:
	.cfi_startproc
	call	__x86.get_pc_thunk.ax
	addl	$_GLOBAL_OFFSET_TABLE_, %eax
	flds	.LC0@GOTOFF(%eax)
	fmull	4(%esp)
	flds	.LC1@GOTOFF(%eax)
	faddp	%st, %st(1)
	ret
	.cfi_endproc
.LFE14:
	.size	fd, .-fd
	.p2align 4
	.globl	sw
	.type	sw, @function
sw:
.LFB15:
	.cfi_startproc
	call	__x86.get_pc_thunk.cx
	addl	$_GLOBAL_OFFSET_TABLE_, %ecx
	movl	4(%esp), %edx
	movl	$-1, %eax
	cmpl	$5, %edx
	ja	.L7
	movl	CSWTCH.8@GOTOFF(%ecx,%edx,4), %eax
.L7:
	ret
	.cfi_endproc
.LFE15:
	.size	sw, .-sw
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC2:
	.string	"%s %d %lld %f %d %d %d\n"
	.section	.text.startup,"ax",@progbits
	.p2align 4
	.globl	main
	.type	main, @function
main:
.LFB16:
	.cfi_startproc
	leal	4(%esp), %ecx
	.cfi_def_cfa 1, 0
	andl	$-16, %esp
	pushl	-4(%ecx)
	pushl	%ebp
	movl	%esp, %ebp
	.cfi_escape 0x10,0x5,0x2,0x75,0
	pushl	%edi
	pushl	%esi
	.cfi_escape 0x10,0x7,0x2,0x75,0x7c
	.cfi_escape 0x10,0x6,0x2,0x75,0x78
	call	__x86.get_pc_thunk.si
	addl	$_GLOBAL_OFFSET_TABLE_, %esi
	pushl	%ebx
	pushl	%ecx
	.cfi_escape 0xf,0x3,0x75,0x70,0x6
	.cfi_escape 0x10,0x3,0x2,0x75,0x74
	subl	$36, %esp
	movl	(%ecx), %edi
	movl	4(%ecx), %eax
	addl	$1, calls.0@GOTOFF(%esi)
	movl	%eax, -36(%ebp)
	movl	tlsv@GOTOFF(%esi), %eax
	addl	%edi, counter@GOTOFF(%esi)
	pushl	%edi
	leal	(%eax,%edi,2), %ebx
	call	weakfn
	addl	$16, %esp
	orl	$-1, %edx
	cmpl	$5, %edi
	ja	.L11
	movl	CSWTCH.8@GOTOFF(%esi,%edi,4), %edx
.L11:
	subl	$8, %esp
	pushl	%ebx
	pushl	%eax
	movl	$1000000007, %eax
	pushl	%edx
	imull	%edi
	movl	%edi, -32(%ebp)
	fildl	-32(%ebp)
	fmuls	.LC0@GOTOFF(%esi)
	fadds	.LC1@GOTOFF(%esi)
	subl	$8, %esp
	movl	%eax, %ecx
	movl	%edx, %ebx
	movl	%edx, %eax
	movl	%ecx, %edx
	andl	$1073741823, %edx
	sarl	$31, %eax
	fstpl	(%esp)
	movl	%ecx, -32(%ebp)
	shrdl	$30, %ebx, %ecx
	andl	$1073741823, %ecx
	movl	%ebx, -28(%ebp)
	addl	%edx, %ecx
	movl	-28(%ebp), %edx
	movl	%eax, -40(%ebp)
	andl	$1, %eax
	shrl	$28, %edx
	addl	%edx, %ecx
	addl	%eax, %ecx
	movl	$-1431655765, %eax
	mull	%ecx
	movl	-40(%ebp), %eax
	andl	$-2, %eax
	movl	%edx, %ebx
	andl	$-2, %edx
	shrl	%ebx
	addl	%ebx, %edx
	subl	%edx, %ecx
	movl	-28(%ebp), %edx
	addl	%eax, %ecx
	movl	-32(%ebp), %eax
	movl	%ecx, %ebx
	sarl	$31, %ebx
	subl	%ecx, %eax
	sbbl	%ebx, %edx
	movl	%eax, -32(%ebp)
	movl	$-1431655765, %eax
	andl	$3, %edi
	movl	%edx, -28(%ebp)
	imull	$-1431655765, %edx, %ecx
	movl	%esi, %ebx
	imull	$-1431655766, -32(%ebp), %edx
	addl	%edx, %ecx
	mull	-32(%ebp)
	addl	%ecx, %edx
	pushl	%edx
	pushl	%eax
	leal	.LC2@GOTOFF(%esi), %eax
	pushl	4+gs@GOTOFF(%esi)
	pushl	names@GOTOFF(%esi,%edi,4)
	pushl	%eax
	call	printf@PLT
	movl	-36(%ebp), %eax
	addl	$36, %esp
	pushl	(%eax)
	call	strlen@PLT
	addl	$16, %esp
	cmpl	$1000, %eax
	seta	%al
	leal	-16(%ebp), %esp
	popl	%ecx
	.cfi_restore 1
	.cfi_def_cfa 1, 0
	movzbl	%al, %eax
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
.LFE16:
	.size	main, .-main
	.section	.rodata
	.align 4
	.type	CSWTCH.8, @object
	.size	CSWTCH.8, 24
CSWTCH.8:
	.long	10
	.long	20
	.long	35
	.long	47
	.long	51
	.long	6
	.local	calls.0
	.comm	calls.0,4,4
	.globl	tlsv
	.data
	.align 4
	.type	tlsv, @object
	.size	tlsv, 4
tlsv:
	.long	3
	.section	.rodata.str1.1
.LC5:
	.string	"zero"
.LC6:
	.string	"one"
.LC7:
	.string	"two\n"
.LC8:
	.string	"th\"ree"
	.section	.data.rel.ro.local,"aw"
	.align 4
	.type	names, @object
	.size	names, 16
names:
	.long	.LC5
	.long	.LC6
	.long	.LC7
	.long	.LC8
	.globl	common_var
	.bss
	.align 4
	.type	common_var, @object
	.size	common_var, 4
common_var:
	.zero	4
	.local	counter
	.comm	counter,4,4
	.globl	gs
	.data
	.align 4
	.type	gs, @object
	.size	gs, 12
gs:
	.byte	120
	.zero	3
	.long	5
	.zero	4
	.section	.rodata.cst4,"aM",@progbits,4
	.align 4
.LC0:
	.long	1069547520
	.align 4
.LC1:
	.long	1048576000
	.section	.text.__x86.get_pc_thunk.ax,"axG",@progbits,__x86.get_pc_thunk.ax,comdat
	.globl	__x86.get_pc_thunk.ax
	.hidden	__x86.get_pc_thunk.ax
	.type	__x86.get_pc_thunk.ax, @function
__x86.get_pc_thunk.ax:
.LFB17:
	.cfi_startproc
	movl	(%esp), %eax
	ret
	.cfi_endproc
.LFE17:
	.section	.text.__x86.get_pc_thunk.cx,"axG",@progbits,__x86.get_pc_thunk.cx,comdat
	.globl	__x86.get_pc_thunk.cx
	.hidden	__x86.get_pc_thunk.cx
	.type	__x86.get_pc_thunk.cx, @function
__x86.get_pc_thunk.cx:
.LFB18:
	.cfi_startproc
	movl	(%esp), %ecx
	ret
	.cfi_endproc
.LFE18:
	.section	.text.__x86.get_pc_thunk.si,"axG",@progbits,__x86.get_pc_thunk.si,comdat
	.globl	__x86.get_pc_thunk.si
	.hidden	__x86.get_pc_thunk.si
	.type	__x86.get_pc_thunk.si, @function
__x86.get_pc_thunk.si:
.LFB19:
	.cfi_startproc
	movl	(%esp), %esi
	ret
	.cfi_endproc
.LFE19:
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
