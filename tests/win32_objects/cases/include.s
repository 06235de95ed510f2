# .include and .incbin on win32, their files found under -I (the comparison
# copies the case elsewhere and gives gas and the tool its directory): a
# function and a macro from the included file, then the file's bytes whole,
# skipped and counted.
	.att_syntax
	.include "included/helpers.s"
	.globl	_main
_main:
	call	_helper
	clear	ecx
	ret
	.section .rdata,"dr"
_blob:
	.incbin	"included/bytes.txt"
	.incbin	"included/bytes.txt", 6, 3
