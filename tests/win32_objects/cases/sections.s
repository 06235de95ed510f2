# Sections by name and by mingw's flag letters, with the alignments gas gives them.
	.text
	nop
	.data
	.byte 1
	.bss
	.space 3
	.section .rdata,"dr"
	.ascii "read only"
	.section	.text.startup,"x"
	ret
	.section	.text.unlikely,"x"
	.p2align 5
	ret
	.section .ctors,"w"
	.long 0
	.section .b,"b"
	.space 8
	.section .plain
	.long 7
	.section .rdata$zzz,"dr"
	.align 16
	.byte 9
	.text
	.align 8
	ret
