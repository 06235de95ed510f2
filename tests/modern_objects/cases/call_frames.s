# Call-frame information: every .cfi_* directive the mode writes, in .eh_frame
# as gas lays it out (CIEs shared or not, the advance forms at the edges of
# their reach, distances across jumps NASM settles), and LEB128 numbers of
# label differences at the edges of their lengths.
	.text
	.globl	f
	.type	f, @function
f:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset %ebp, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register ebp
	pushl	%ebx
	.cfi_rel_offset 3, 4
	.skip	63, 0x90		# an advance of exactly 63: the six-bit form
	.cfi_remember_state
	.skip	64, 0x90		# 64: advance_loc1
	.cfi_restore %ebx
	.skip	255, 0x90
	.cfi_undefined 6, 7
	.skip	256, 0x90		# advance_loc2
	.cfi_same_value %edi
	.skip	65536, 0x90		# advance_loc4
	.cfi_register 8, 1
	.cfi_restore_state
	.cfi_adjust_cfa_offset 4
	.cfi_adjust_cfa_offset -4
	.cfi_escape 0x2e, 0x10
	jmp	.L1			# NASM settles these jumps: the advances across them are open
	.skip	60, 0x90
.L1:
	jne	.L2
	.cfi_def_cfa_offset 16
	.skip	120, 0x90
.L2:
	jmp	.L1
	.cfi_def_cfa 4, -8		# a negative offset: the signed form
	.cfi_offset 70, 8		# a register past the six bits
	.cfi_offset 3, 4		# a positive slot: the signed extended form
	.cfi_restore 70
	popl	%ebx
	popl	%ebp
	ret
	.cfi_endproc
	.size	f, .-f

# The same first rows and personality share a CIE; other ones make their own.
	.section .text.g,"ax",@progbits
g:
	.cfi_startproc
	.cfi_personality 0x9b, DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b, .LLSDA1
	pushl	%ebx
	.cfi_def_cfa_offset 8
	.cfi_offset 3, -8
.LEHB0:
	call	h
.LEHE0:
	popl	%ebx
	.cfi_def_cfa_offset 4
	ret
.L9:
	.cfi_restore 3
	ret
	.cfi_endproc
h:
	.cfi_startproc
	.cfi_personality 0x9b, DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b, .LLSDA2
	ret
	.cfi_endproc
k:
	.cfi_startproc simple
	.cfi_def_cfa 4, 4
	.cfi_return_column 9
	.cfi_signal_frame
	.cfi_personality 0, p
	.cfi_lsda 3, .LLSDA2
	nop
	.cfi_endproc
m:
	.cfi_startproc
	.cfi_personality 0x80, p
	.cfi_lsda 0xb, .LLSDA2
	.skip	1000, 0x90
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc

# gas takes the newest CIE whose instructions begin the procedure's: p3
# shares p2's, not p1's, which holds all of p3's first rows.
	.section .text.s,"ax",@progbits
p1:
	.cfi_startproc
	.cfi_signal_frame
	.cfi_def_cfa_offset 8
	nop
	.cfi_endproc
p2:
	.cfi_startproc
	.cfi_signal_frame
	nop
	.cfi_def_cfa_offset 8
	.cfi_endproc
p3:
	.cfi_startproc
	.cfi_signal_frame
	.cfi_def_cfa_offset 8
	nop
	.cfi_endproc

	.section .gcc_except_table,"a",@progbits
.LLSDA1:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE1-.LLSDACSB1
.LLSDACSB1:
	.uleb128 .LEHB0-g
	.uleb128 .LEHE0-.LEHB0
	.uleb128 .L9-g
	.uleb128 0
.LLSDACSE1:
.LLSDA2:
	.uleb128 .Lb128-.La, .Lb127-.La, 5, .Lb16384-.La, .Lb16383-.La
	.sleb128 .La-.Lb64, .La-.Lb65, .Lb63-.La, .Lb64-.La, -3, .La-.Lb8192, .La-.Lb8193
	.uleb128 .Lb2097152-.La, .Lb2097151-.La
.La:
	.skip	63
.Lb63:	.byte 1
.Lb64:	.byte 2
.Lb65:	.skip 62
.Lb127:	.byte 3
.Lb128:	.skip 8064
.Lb8192: .byte 4
.Lb8193: .skip 8190
.Lb16383: .byte 5
.Lb16384: .skip 2080767
.Lb2097151: .byte 6
.Lb2097152:

	.section .data.rel.local.DW.ref.__gxx_personality_v0,"aw",@progbits
	.hidden	DW.ref.__gxx_personality_v0
DW.ref.__gxx_personality_v0:
	.long	__gxx_personality_v0
