8	.text
	.def	@feat.00;
	.scl	3;
	.type	0;
	.endef
	.globl	@feat.00
.set @feat.00, 1
	.file	"seedw.c"
	.def	_table;
	.scl	2;
	.type	32;
	.endef
	.section	.text$table,"xr",one_only,_table
	.globl	_table                          # -- Begin function table
	.p2align	4, 0x90
_table:                                 # @table
# %bb.0:
	movl	4(%esp), %eax
	cmpl	$4, %eax
	jae	LBB0_1
# %bb.2:
	movl	_switch.table.table(,%eax,4), %eax
	retl
LBB0_1:
	addl	%eax, %eax
	retl
                                        # -- End function
	.def	_main;
	.scl	2;
	.type	32;
	.endef
	.section	.text$main,"xr",one_only,_main
	.globl	_main                           # -- Begin function main
	.p2align	4, 0x90
_main:                                  # @main
	.cfi_startproc
# %bb.0:
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset %ebp, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register %ebp
	subl	$8, %esp
	calll	___main
	movl	$4, 4(%esp)
	calll	_printf
	xorl	%eax, %eax
	addl	$8, %esp
	popl	%ebp
	retl
	.cfi_endproc
                                        # -- End function
	.def	_printf;
	.scl	3;
	.type	32;
	.endef
	.section	.text$printf,"xr",one_only,_printf
	.p2align	4, 0x90                         # -- Begin function printf
_printf:                                # @printf
	.cfi_startproc
# %bb.0:
	pushl	%eax
	.cfi_def_cfa_offset 8
	leal	12(%esp), %eax
	movl	%eax, (%esp)
	pushl	$1
	.cfi_adjust_cfa_offset 4
	calll	*__imp____acrt_iob_func
	addl	$4, %esp
	.cfi_adjust_cfa_offset -4
	pushl	(%esp)
	.cfi_adjust_cfa_offset 4
	pushl	$_.str
	.cfi_adjust_cfa_offset 4
	pushl	%eax
	.cfi_adjust_cfa_offset 4
	calll	___mingw_vfprintf
	addl	$12, %esp
	.cfi_adjust_cfa_offset -12
	popl	%eax
	retl
	.cfi_endproc
                                        # -- End function
	.section	.rdata,"dr",one_only,_.str
_.str:                                  # @.str
	.asciz	"%d\n"

	.section	.rdata,"dr",one_only,_switch.table.table
	.p2align	2                               # @switch.table.table
_switch.table.table:
	.long	3                               # 0x3
	.long	9                               # 0x9
	.long	4                               # 0x4
	.long	7                               # 0x7

	.addrsig
