# .include and .incbin, their files in included/ (the comparison runs in
# this directory, as gas looks from the current one): a macro the included
# file defines, code and data on both sides, jumps across the file's lines,
# and .incbin whole, with a skip, with a skip and a count, and a zero count
# (the rest of the file, with gas's warning); in .bss, room of its length.
	.att_syntax
	.text
	.globl	f
f:
.Lback:
	.include "included/macros.s"
	load	ecx, 3
	jmp	part
	.code32
	.section .rodata
blob:
	.incbin	"included/bytes.txt"
	.byte	0
	.incbin	"included/bytes.txt", 8
	.incbin	"included/bytes.txt", 1, 3
	.incbin	"included/bytes.txt", 2, 0
	.bss
room:
	.incbin	"included/bytes.txt", 4
	.att_syntax prefix
