4	.file	"s.c"
	.text
	.data
	.align 4
	.type	origin, @object
	.size	origin, 12
origin:
	.byte	111
	.zero	3
	.long	3
	.zero	4
	.globl	names
	.section	.rodata
.LC0:
	.string	"zero"
.LC1:
	.string	"one"
.LC2:
	.string	"two\tthree\n"
	.section	.data.rel.ro.local,"aw"
	.align 4
	.type	names, @object
	.size	names, 12
names:
	.long	.LC0
	.long	.LC1
	.long	.LC2
	.globl	counter
	.bss
	.align 4
	.type	counter, @object
	.size	counter, 4
counter:
	.zero	4
	.text
	.weak	hook
	.type	hook, @function
hook:
.LFB0:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	call	__x86.get_pc_thunk.ax
	addl	$_GLOBAL_OFFSET_TABLE_, %eax
	movl	8(%ebp), %eax
	addl	$1, %eax
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
.LFE0:
	.size	hook, .-hook
	.globl	wide
	.hidden	wide
	.type	wide, @function
wide:
.LFB1:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	pushl	%ebx
	subl	$20, %esp
	.cfi_offset 3, -12
	call	__x86.get_pc_thunk.ax
	addl	$_GLOBAL_OFFSET_TABLE_, %eax
	movl	8(%ebp), %eax
	movl	%eax, -16(%ebp)
	movl	12(%ebp), %eax
	movl	%eax, -12(%ebp)
	movl	16(%ebp), %eax
	movl	%eax, -24(%ebp)
	movl	20(%ebp), %eax
	movl	%eax, -20(%ebp)
	movl	-12(%ebp), %eax
	imull	-24(%ebp), %eax
	movl	%eax, %edx
	movl	-20(%ebp), %eax
	imull	-16(%ebp), %eax
	leal	(%edx,%eax), %ecx
	movl	-24(%ebp), %eax
	mull	-16(%ebp)
	addl	%edx, %ecx
	movl	%ecx, %edx
	movl	-16(%ebp), %ecx
	movl	-12(%ebp), %ebx
	shrdl	$7, %ebx, %ecx
	sarl	$7, %ebx
	addl	%ecx, %eax
	adcl	%ebx, %edx
	movl	-4(%ebp), %ebx
	leave
	.cfi_restore 5
	.cfi_restore 3
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
.LFE1:
	.size	wide, .-wide
	.type	scale, @function
scale:
.LFB2:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	subl	$8, %esp
	call	__x86.get_pc_thunk.ax
	addl	$_GLOBAL_OFFSET_TABLE_, %eax
	movl	12(%ebp), %eax
	movl	%eax, -8(%ebp)
	movl	16(%ebp), %eax
	movl	%eax, -4(%ebp)
	flds	8(%ebp)
	fmull	-8(%ebp)
	leave
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
.LFE2:
	.size	scale, .-scale
	.globl	pick
	.type	pick, @function
pick:
.LFB3:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	call	__x86.get_pc_thunk.ax
	addl	$_GLOBAL_OFFSET_TABLE_, %eax
	cmpl	$5, 8(%ebp)
	ja	.L8
	movl	8(%ebp), %edx
	sall	$2, %edx
	movl	.L10@GOTOFF(%edx,%eax), %edx
	addl	%edx, %eax
	jmp	*%eax
	.section	.rodata
	.align 4
	.align 4
.L10:
	.long	.L15@GOTOFF
	.long	.L14@GOTOFF
	.long	.L13@GOTOFF
	.long	.L12@GOTOFF
	.long	.L11@GOTOFF
	.long	.L9@GOTOFF
	.text
.L15:
	movl	$10, %eax
	jmp	.L16
.L14:
	movl	$22, %eax
	jmp	.L16
.L13:
	movl	$37, %eax
	jmp	.L16
.L12:
	movl	$41, %eax
	jmp	.L16
.L11:
	movl	$55, %eax
	jmp	.L16
.L9:
	movl	$68, %eax
	jmp	.L16
.L8:
	movl	$-1, %eax
.L16:
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.cfi_endproc
.LFE3:
	.size	pick, .-pick
	.section	.rodata
.LC4:
	.string	"%s %d %lld %f\n"
	.text
	.globl	main
	.type	main, @function
main:
.LFB4:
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
	pushl	%ebx
	pushl	%ecx
	.cfi_escape 0xf,0x3,0x75,0x70,0x6
	.cfi_escape 0x10,0x7,0x2,0x75,0x7c
	.cfi_escape 0x10,0x6,0x2,0x75,0x78
	.cfi_escape 0x10,0x3,0x2,0x75,0x74
	subl	$40, %esp
	call	__x86.get_pc_thunk.si
	addl	$_GLOBAL_OFFSET_TABLE_, %esi
	movl	%ecx, %edi
	movl	calls.0@GOTOFF(%esi), %edx
	movl	(%edi), %eax
	addl	%edx, %eax
	movl	%eax, calls.0@GOTOFF(%esi)
	pushl	(%edi)
	call	pick
	addl	$4, %esp
	movl	%eax, %ebx
	movl	calls.0@GOTOFF(%esi), %eax
	subl	$12, %esp
	pushl	%eax
	call	hook
	addl	$16, %esp
	addl	%ebx, %eax
	movl	%eax, counter@GOTOFF(%esi)
	fildl	(%edi)
	subl	$4, %esp
	leal	-8(%esp), %esp
	fstpl	(%esp)
	flds	.LC3@GOTOFF(%esi)
	leal	-4(%esp), %esp
	fstps	(%esp)
	call	scale
	addl	$16, %esp
	fstpl	-40(%ebp)
	movl	(%edi), %eax
	cltd
	pushl	$0
	pushl	$1234567
	pushl	%edx
	pushl	%eax
	call	wide
	addl	$16, %esp
	movl	%eax, %ecx
	movl	%edx, %ebx
	movl	4+origin@GOTOFF(%esi), %edx
	movl	counter@GOTOFF(%esi), %eax
	addl	%edx, %eax
	movl	%eax, -32(%ebp)
	movl	(%edi), %edx
	movl	%edx, %eax
	movl	$1431655766, %edx
	movl	%eax, -28(%ebp)
	imull	%edx
	movl	%edx, -44(%ebp)
	movl	-28(%ebp), %edx
	sarl	$31, %edx
	movl	-44(%ebp), %eax
	subl	%edx, %eax
	movl	%eax, %edx
	addl	%edx, %edx
	addl	%eax, %edx
	movl	-28(%ebp), %eax
	subl	%edx, %eax
	movl	names@GOTOFF(%esi,%eax,4), %eax
	subl	$4, %esp
	pushl	-36(%ebp)
	pushl	-40(%ebp)
	pushl	%ebx
	pushl	%ecx
	pushl	-32(%ebp)
	pushl	%eax
	leal	.LC4@GOTOFF(%esi), %eax
	pushl	%eax
	movl	%esi, %ebx
	call	printf@PLT
	addl	$32, %esp
	movl	4(%edi), %eax
	movl	(%eax), %eax
	movzbl	(%eax), %eax
	testb	%al, %al
	sete	%al
	movzbl	%al, %eax
	leal	-16(%ebp), %esp
	popl	%ecx
	.cfi_restore 1
	.cfi_def_cfa 1, 0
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
	.local	calls.0
	.comm	calls.0,4,4
	.section	.rodata
	.align 4
.LC3:
	.long	1069547520
	.section	.text.__x86.get_pc_thunk.ax,"axG",@progbits,__x86.get_pc_thunk.ax,comdat
	.globl	__x86.get_pc_thunk.ax
	.hidden	__x86.get_pc_thunk.ax
	.type	__x86.get_pc_thunk.ax, @function
__x86.get_pc_thunk.ax:
.LFB5:
	.cfi_startproc
	movl	(%esp), %eax
	ret
	.cfi_endproc
.LFE5:
	.section	.text.__x86.get_pc_thunk.si,"axG",@progbits,__x86.get_pc_thunk.si,comdat
	.globl	__x86.get_pc_thunk.si
	.hidden	__x86.get_pc_thunk.si
	.type	__x86.get_pc_thunk.si, @function
__x86.get_pc_thunk.si:
.LFB6:
	.cfi_startproc
	movl	(%esp), %esi
	ret
	.cfi_endproc
.LFE6:
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
