8	.text
	.def	@feat.00;
	.scl	3;
	.type	0;
	.endef
	.globl	@feat.00
.set @feat.00, 1
	.file	"w.c"
	.def	_hook;
	.scl	2;
	.type	32;
	.endef
	.globl	_hook                           # -- Begin function hook
	.p2align	4, 0x90
_hook:                                  # @hook
# %bb.0:
	movl	4(%esp), %eax
	addl	$1, %eax
	retl
                                        # -- End function
	.def	_wide;
	.scl	2;
	.type	32;
	.endef
	.globl	_wide                           # -- Begin function wide
	.p2align	4, 0x90
_wide:                                  # @wide
# %bb.0:
	pushl	%edi
	pushl	%esi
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
	popl	%edi
	retl
                                        # -- End function
	.def	_pick;
	.scl	2;
	.type	32;
	.endef
	.globl	_pick                           # -- Begin function pick
	.p2align	4, 0x90
_pick:                                  # @pick
# %bb.0:
	movl	4(%esp), %ecx
	movl	$-1, %eax
	cmpl	$5, %ecx
	ja	LBB2_2
# %bb.1:
	movl	L_switch.table.main(,%ecx,4), %eax
LBB2_2:
	retl
                                        # -- End function
	.def	_main;
	.scl	2;
	.type	32;
	.endef
	.section	.rdata,"dr"
	.p2align	2                               # -- Begin function main
LCPI3_0:
	.long	0x3fc00000                      # float 1.5
	.text
	.globl	_main
	.p2align	4, 0x90
_main:                                  # @main
# %bb.0:
	pushl	%ebp
	movl	%esp, %ebp
	pushl	%ebx
	pushl	%edi
	pushl	%esi
	subl	$36, %esp
	movl	8(%ebp), %esi
	calll	___main
	movl	_main.calls, %ecx
	addl	%esi, %ecx
	movl	%ecx, _main.calls
	movl	$-1, %ebx
	cmpl	$5, %esi
	ja	LBB3_2
# %bb.1:
	movl	L_switch.table.main(,%esi,4), %ebx
LBB3_2:
	leal	(%ecx,%ebx), %eax
	addl	$1, %eax
	movl	%eax, _counter
	movl	$1431655766, %edx               # imm = 0x55555556
	movl	%esi, %eax
	imull	%edx
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	leal	(%eax,%eax,2), %edx
	movl	%esi, %eax
	subl	%edx, %esi
	movl	$1234567, %edx                  # imm = 0x12D687
	movl	%eax, %edi
	imull	%edx
	movl	%eax, -16(%ebp)                 # 4-byte Spill
	addl	%ebx, %ecx
	addl	$4, %ecx
	movl	%edi, %eax
	sarl	$31, %edi
	movl	%edi, %ebx
	shldl	$25, %eax, %ebx
	addl	-16(%ebp), %ebx                 # 4-byte Folded Reload
	adcl	%edi, %edx
	movl	%eax, -20(%ebp)
	movl	_names(,%esi,4), %eax
	fildl	-20(%ebp)
	fmuls	LCPI3_0
	fstpl	20(%esp)
	movl	%edx, 16(%esp)
	movl	%ebx, 12(%esp)
	movl	%ecx, 8(%esp)
	movl	%eax, 4(%esp)
	movl	$L_.str.3, (%esp)
	calll	_printf
	movl	12(%ebp), %eax
	movl	(%eax), %ecx
	xorl	%eax, %eax
	cmpb	$0, (%ecx)
	sete	%al
	addl	$36, %esp
	popl	%esi
	popl	%edi
	popl	%ebx
	popl	%ebp
	retl
                                        # -- End function
	.section	.rdata,"dr"
L_.str:                                 # @.str
	.asciz	"zero"

L_.str.1:                               # @.str.1
	.asciz	"one"

L_.str.2:                               # @.str.2
	.asciz	"two\tthree\n"

	.globl	_names                          # @names
	.p2align	2
_names:
	.long	L_.str
	.long	L_.str.1
	.long	L_.str.2

	.lcomm	_main.calls,4,4                 # @main.calls
	.bss
	.globl	_counter                        # @counter
	.p2align	2
_counter:
	.long	0                               # 0x0

	.section	.rdata,"dr"
L_.str.3:                               # @.str.3
	.asciz	"%s %d %lld %f\n"

	.p2align	2                               # @switch.table.main
L_switch.table.main:
	.long	10                              # 0xa
	.long	22                              # 0x16
	.long	37                              # 0x25
	.long	41                              # 0x29
	.long	55                              # 0x37
	.long	68                              # 0x44

	.addrsig
