# Data as mingw GCC and clang write it: strings keep their line feeds as one byte.
	.section .rdata,"dr"
LC0:
	.ascii "line\12\0"
L_.str:
	.asciz	"two\nlines\n"
	.align 4
LC1:
	.long	0
	.long	1073217536
	.quad	0x3ff8000000000000
	.word	-2
	.short	3
	.byte	255, -1
	.space	5
	.zero	3
	.data
	.align 32
_table:
	.long	LC0, L_.str+2, _table+4
	.long	LC1-LC0
	.space	6, 0xaa
	.fill	3, 2, 0x1234
