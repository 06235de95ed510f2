# GOT-relative references in a file that never names _GLOBAL_OFFSET_TABLE_:
# gas makes it an undefined symbol of the object all the same, for @GOT and
# @GOTOFF in instructions and in data (@PLT alone does not).
	.text
	.globl f
f:	movl x@GOT(%ebx), %eax
	leal .Lc@GOTOFF(%ebx), %eax
	call g@PLT
	ret
	.section .rodata
.Lc:	.long .Lc@GOTOFF
