# Conditional assembly, macros and repetitions on COFF: expanded before the
# pass as on ELF (tests/modern_objects/cases has the table of each construct).
	.data
	.set _width, 3
	.ifdef _width
	.byte 1
	.endif
	.ifndef _later
	.byte 2
	.endif
_later:
	.if _width * 2 == 6 && (1 < 2) == -1
	.byte 3
	.elseif 1
	.byte 99
	.endif
	.macro entry name, value=4, rest:vararg
	.globl \name
\name\():
	.long \value, \@
	.ifnb \rest
	.byte \rest
	.endif
	.endm
	entry _first
	entry _second, 5, 6, 7
	.rept _width
	.short 8
	.endr
	.irpc c, 9ab
	.byte 0x\c
	.endr
	.text
	.globl _f
_f:
	.irp reg, %ebx, %esi
	pushl \reg
	.endr
	.irp reg, %esi, %ebx
	popl \reg
	.endr
	ret
