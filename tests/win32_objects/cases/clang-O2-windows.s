# clang -O2 on the same program; its .addrsig lines, which mingw's gas does not read, left out.
# differs: win32 ^section \.drectve: flags remove vs info remove$ || clang's .drectve is "yn": NASM's info, see sections.s
	.text
	.def	@feat.00;
	.scl	3;
	.type	0;
	.endef
	.globl	@feat.00
.set @feat.00, 1
	.file	"win.c"
	.def	_exported;
	.scl	2;
	.type	32;
	.endef
	.globl	_exported                       # -- Begin function exported
	.p2align	4, 0x90
_exported:                              # @exported
# %bb.0:
	movl	4(%esp), %eax
	leal	(%eax,%eax,2), %eax
	retl
                                        # -- End function
	.def	_ld;
	.scl	2;
	.type	32;
	.endef
	.section	.rdata,"dr"
	.p2align	2                               # -- Begin function ld
LCPI1_0:
	.long	0x3fc00000                      # float 1.5
	.text
	.globl	_ld
	.p2align	4, 0x90
_ld:                                    # @ld
# %bb.0:
	fldt	4(%esp)
	fmuls	LCPI1_0
	retl
                                        # -- End function
	.def	_sw;
	.scl	2;
	.type	32;
	.endef
	.globl	_sw                             # -- Begin function sw
	.p2align	4, 0x90
_sw:                                    # @sw
# %bb.0:
	movl	4(%esp), %ecx
	movl	$-1, %eax
	cmpl	$5, %ecx
	ja	LBB2_2
# %bb.1:
	movl	L_switch.table.sw(,%ecx,4), %eax
LBB2_2:
	retl
                                        # -- End function
	.def	_make;
	.scl	2;
	.type	32;
	.endef
	.section	.rdata,"dr"
	.p2align	2                               # -- Begin function make
LCPI3_0:
	.long	0x40400000                      # float 3
	.text
	.globl	_make
	.p2align	4, 0x90
_make:                                  # @make
# %bb.0:
	pushl	%esi
	pushl	%eax
	movl	12(%esp), %eax
	movl	16(%esp), %ecx
	movl	$0, (%eax)
	movl	%ecx, 4(%eax)
	leal	(%ecx,%ecx), %edx
	movl	%edx, 8(%eax)
	leal	(%ecx,%ecx,2), %esi
	movl	%esi, 12(%eax)
	leal	(,%ecx,4), %esi
	movl	%esi, 16(%eax)
	leal	(%ecx,%ecx,4), %esi
	movl	%esi, 20(%eax)
	leal	(%edx,%edx,2), %edx
	movl	%edx, 24(%eax)
	leal	(,%ecx,8), %edx
	movl	%edx, %esi
	subl	%ecx, %esi
	movl	%esi, 28(%eax)
	movl	%edx, 32(%eax)
	leal	(%ecx,%ecx,8), %edx
	movl	%edx, 36(%eax)
	movl	%ecx, (%esp)
	fildl	(%esp)
	fdivs	LCPI3_0
	fstpl	40(%eax)
	addl	$4, %esp
	popl	%esi
	retl
                                        # -- End function
	.def	_main;
	.scl	2;
	.type	32;
	.endef
	.section	.rdata,"dr"
	.p2align	2                               # -- Begin function main
LCPI4_0:
	.long	0x40700000                      # float 3.75
	.text
	.globl	_main
	.p2align	4, 0x90
_main:                                  # @main
# %bb.0:
	pushl	%ebp
	movl	%esp, %ebp
	pushl	%edi
	pushl	%esi
	andl	$-16, %esp
	subl	$32, %esp
	movl	%esp, %esi
	calll	___main
	movl	$_cb@8, 28(%esi)
	movl	$@fcb@8, 24(%esi)
	movl	L___const.main.arr+16, %eax
	movl	%eax, 20(%esi)
	movl	L___const.main.arr+12, %eax
	movl	%eax, 16(%esi)
	movl	L___const.main.arr+8, %eax
	movl	%eax, 12(%esi)
	movl	L___const.main.arr+4, %eax
	movl	%eax, 8(%esi)
	movl	L___const.main.arr, %eax
	movl	%eax, 4(%esi)
	leal	4(%esi), %eax
	pushl	$_cmp
	pushl	$4
	pushl	$5
	pushl	%eax
	calll	_qsort
	addl	$16, %esp
	pushl	4(%esi)
	pushl	$L_.str
	calll	_printf
	addl	$8, %esp
	pushl	8(%esi)
	pushl	$L_.str
	calll	_printf
	addl	$8, %esp
	pushl	12(%esi)
	pushl	$L_.str
	calll	_printf
	addl	$8, %esp
	pushl	16(%esi)
	pushl	$L_.str
	calll	_printf
	addl	$8, %esp
	pushl	20(%esi)
	pushl	$L_.str
	calll	_printf
	addl	$8, %esp
	movl	28(%esi), %eax
	pushl	$4
	pushl	$9
	calll	*%eax
	movl	%eax, %edi
	movl	24(%esi), %eax
	movl	$3, %ecx
	movl	$4, %edx
	calll	*%eax
	pushl	$42
	pushl	%eax
	pushl	%edi
	pushl	$12
	pushl	$L_.str.1
	calll	_printf
	addl	$20, %esp
	pushl	$0
	pushl	$_env
	calll	__setjmp3
	addl	$8, %esp
	testl	%eax, %eax
	je	LBB4_2
# %bb.1:
	pushl	%eax
	pushl	$L_.str.2
	calll	_printf
	subl	$8, %esp
	movl	%esp, %eax
	flds	LCPI4_0
	fstpt	4(%eax)
	movl	$L_.str.3, (%eax)
	calll	_printf
	addl	$16, %esp
	pushl	$-1
	pushl	$L_.str.4
	calll	_printf
	addl	$8, %esp
	pushl	$10
	pushl	$L_.str.4
	calll	_printf
	addl	$8, %esp
	pushl	$20
	pushl	$L_.str.4
	calll	_printf
	addl	$8, %esp
	pushl	$35
	pushl	$L_.str.4
	calll	_printf
	addl	$8, %esp
	pushl	$41
	pushl	$L_.str.4
	calll	_printf
	addl	$8, %esp
	pushl	$57
	pushl	$L_.str.4
	calll	_printf
	addl	$8, %esp
	pushl	$68
	pushl	$L_.str.4
	calll	_printf
	addl	$8, %esp
	pushl	$-1
	pushl	$L_.str.4
	calll	_printf
	addl	$8, %esp
	pushl	$1072693248                     # imm = 0x3FF00000
	pushl	$0
	pushl	$12
	pushl	$27
	pushl	$L_.str.5
	calll	_printf
	addl	$20, %esp
	pushl	$4
	pushl	$4000                           # imm = 0xFA0
	pushl	$100
	pushl	$5
	pushl	$L_.str.6
	calll	_printf
	addl	$20, %esp
	movl	$5000, %eax                     # imm = 0x1388
	calll	__alloca
	movl	%esp, %edi
	andl	$-16, %edi
	movl	%edi, %esp
	pushl	$4999                           # imm = 0x1387
	pushl	$120
	pushl	%edi
	calll	_memset
	addl	$12, %esp
	movb	$0, 4999(%edi)
	pushl	%edi
	calll	_strlen
	addl	$4, %esp
	pushl	%eax
	pushl	$L_.str.7
	calll	_printf
	addl	$8, %esp
	pushl	$233
	pushl	$5
	pushl	$L_.str.8
	calll	_printf
	addl	$12, %esp
	calll	*__imp__GetTickCount@0
	calll	*__imp__GetCurrentProcessId@0
	xorl	%ecx, %ecx
	testl	%eax, %eax
	setne	%al
	movb	%al, %cl
	pushl	%ecx
	pushl	$L_.str.9
	calll	_printf
	addl	$8, %esp
	movl	20(%esi), %eax
	addl	$1, %eax
	leal	-8(%ebp), %esp
	popl	%esi
	popl	%edi
	popl	%ebp
	retl
LBB4_2:
	pushl	$7
	pushl	$_env
	calll	*__imp__longjmp
                                        # -- End function
	.def	_cb@8;
	.scl	3;
	.type	32;
	.endef
	.p2align	4, 0x90                         # -- Begin function _cb@8
_cb@8:                                  # @"\01_cb@8"
# %bb.0:
	movl	4(%esp), %eax
	subl	8(%esp), %eax
	retl	$8
                                        # -- End function
	.def	@fcb@8;
	.scl	3;
	.type	32;
	.endef
	.p2align	4, 0x90                         # -- Begin function @fcb@8
@fcb@8:                                 # @"\01@fcb@8"
# %bb.0:
	leal	(%ecx,%ecx,4), %eax
	leal	(%edx,%eax,2), %eax
	retl
                                        # -- End function
	.def	_cmp;
	.scl	3;
	.type	32;
	.endef
	.p2align	4, 0x90                         # -- Begin function cmp
_cmp:                                   # @cmp
# %bb.0:
	movl	8(%esp), %ecx
	movl	4(%esp), %eax
	movl	(%eax), %eax
	subl	(%ecx), %eax
	retl
                                        # -- End function
	.def	_printf;
	.scl	3;
	.type	32;
	.endef
	.p2align	4, 0x90                         # -- Begin function printf
_printf:                                # @printf
# %bb.0:
	pushl	%esi
	pushl	%eax
	movl	12(%esp), %esi
	leal	16(%esp), %eax
	movl	%eax, (%esp)
	pushl	$1
	calll	*__imp____acrt_iob_func
	addl	$4, %esp
	pushl	(%esp)
	pushl	%esi
	pushl	%eax
	calll	___mingw_vfprintf
	addl	$16, %esp
	popl	%esi
	retl
                                        # -- End function
	.section	.rdata,"dr"
	.p2align	2                               # @__const.main.arr
L___const.main.arr:
	.long	5                               # 0x5
	.long	3                               # 0x3
	.long	9                               # 0x9
	.long	1                               # 0x1
	.long	7                               # 0x7

L_.str:                                 # @.str
	.asciz	"%d "

L_.str.1:                               # @.str.1
	.asciz	"\n%d %d %d %d\n"

	.lcomm	_env,64,4                       # @env
L_.str.2:                               # @.str.2
	.asciz	"jmp %d\n"

L_.str.3:                               # @.str.3
	.asciz	"ld %.3Lf\n"

L_.str.4:                               # @.str.4
	.asciz	"%d,"

L_.str.5:                               # @.str.5
	.asciz	"\nbig %d %d %.4f\n"

L_.str.6:                               # @.str.6
	.asciz	"bits %u %u %u %zu\n"

L_.str.7:                               # @.str.7
	.asciz	"alloca %zu\n"

L_.str.8:                               # @.str.8
	.asciz	"wide %u %u\n"

L_.str.9:                               # @.str.9
	.asciz	"pid>0 %d\n"

	.p2align	2                               # @switch.table.sw
L_switch.table.sw:
	.long	10                              # 0xa
	.long	20                              # 0x14
	.long	35                              # 0x23
	.long	41                              # 0x29
	.long	57                              # 0x39
	.long	68                              # 0x44

	.section	.drectve,"yn"
	.ascii	" -export:exported"
