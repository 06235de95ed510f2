4	.file	"seed.c"
	.text
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"%d %s\n"
	.section	.text.unlikely,"ax",@progbits
.LCOLDB1:
	.section	.text.startup,"ax",@progbits
.LHOTB1:
	.p2align 4
	.globl	main
	.type	main, @function
main:
.LFB13:
	.cfi_startproc
	endbr32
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
	.cfi_escape 0x10,0x3,0x2,0x75,0x74
	xorl	%ebx, %ebx
	pushl	%ecx
	.cfi_escape 0xf,0x3,0x75,0x70,0x6
	subl	$24, %esp
	movl	4(%ecx), %edx
	movl	(%ecx), %eax
	movl	$-1, %ecx
	movl	%edx, -28(%ebp)
	leal	-1(%eax), %edi
	.p2align 4,,10
	.p2align 3
.L11:
	leal	(%edi,%ecx), %eax
	cmpl	$6, %eax
	ja	.L12
	movl	.L4@GOTOFF(%esi,%eax,4), %edx
	addl	%esi, %edx
	notrack jmp	*%edx
	.section	.rodata
	.align 4
	.align 4
.L4:
	.long	.L10@GOTOFF
	.long	.L9@GOTOFF
	.long	.L8@GOTOFF
	.long	.L7@GOTOFF
	.long	.L6@GOTOFF
	.long	.L5@GOTOFF
	.long	.L3@GOTOFF
	.section	.text.startup
	.p2align 4,,10
	.p2align 3
.L5:
	movl	$1717986919, %eax
	imull	%ebx
	movl	%ebx, %eax
	sarl	$31, %eax
	sarl	%edx
	subl	%eax, %edx
	leal	(%edx,%edx,4), %eax
	subl	%eax, %ebx
	movl	%ebx, %edx
	.p2align 4,,10
	.p2align 3
.L2:
#APP
# 8 "seed.c" 1
	movl %ecx, %ebx
	addl $3, %ebx
# 0 "" 2
#NO_APP
	addl	$1, %ecx
	addl	%edx, %ebx
	cmpl	$9, %ecx
	jne	.L11
	movl	-28(%ebp), %edx
	subl	$4, %esp
	leal	.LC0@GOTOFF(%esi), %eax
	pushl	(%edx)
	pushl	%ebx
	movl	%esi, %ebx
	pushl	%eax
	call	printf@PLT
	addl	$16, %esp
	leal	-16(%ebp), %esp
	xorl	%eax, %eax
	popl	%ecx
	.cfi_remember_state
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
	.p2align 4,,10
	.p2align 3
.L6:
	.cfi_restore_state
	movl	$1431655766, %eax
	imull	%ebx
	sarl	$31, %ebx
	subl	%ebx, %edx
	jmp	.L2
	.p2align 4,,10
	.p2align 3
.L7:
	leal	0(,%ebx,4), %edx
	jmp	.L2
	.p2align 4,,10
	.p2align 3
.L8:
	leal	-7(%ebx), %edx
	jmp	.L2
	.p2align 4,,10
	.p2align 3
.L9:
	leal	(%ebx,%ebx,2), %edx
	jmp	.L2
	.p2align 4,,10
	.p2align 3
.L10:
	leal	1(%ebx), %edx
	jmp	.L2
	.p2align 4,,10
	.p2align 3
.L3:
	xorl	$9, %ebx
	movl	%ebx, %edx
	jmp	.L2
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.type	main.cold, @function
main.cold:
.LFSB13:
.L12:
	.cfi_escape 0xf,0x3,0x75,0x70,0x6
	.cfi_escape 0x10,0x3,0x2,0x75,0x74
	.cfi_escape 0x10,0x5,0x2,0x75,0
	.cfi_escape 0x10,0x6,0x2,0x75,0x78
	.cfi_escape 0x10,0x7,0x2,0x75,0x7c
	xorl	%edx, %edx
	jmp	.L2
	.cfi_endproc
.LFE13:
	.section	.text.startup
	.size	main, .-main
	.section	.text.unlikely
	.size	main.cold, .-main.cold
.LCOLDE1:
	.section	.text.startup
.LHOTE1:
	.section	.text.__x86.get_pc_thunk.si,"axG",@progbits,__x86.get_pc_thunk.si,comdat
	.globl	__x86.get_pc_thunk.si
	.hidden	__x86.get_pc_thunk.si
	.type	__x86.get_pc_thunk.si, @function
__x86.get_pc_thunk.si:
.LFB14:
	.cfi_startproc
	movl	(%esp), %esi
	ret
	.cfi_endproc
.LFE14:
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
	.section	.note.gnu.property,"a"
	.align 4
	.long	1f - 0f
	.long	4f - 1f
	.long	5
0:
	.string	"GNU"
1:
	.align 4
	.long	0xc0000002
	.long	3f - 2f
2:
	.long	0x3
3:
	.align 4
4:
