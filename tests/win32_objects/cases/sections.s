# Sections by name and by mingw's flag letters, with the alignments gas gives them.
# differs: win32 ^section \.drectve: flags remove vs info remove$ || NASM's one word for a section that is not loaded, info, adds IMAGE_SCN_LNK_INFO; the linker reads .drectve by its name and keeps neither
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
# What __declspec(dllexport) writes: the linker reads .drectve by its name.
	.section	.drectve,"yn"
	.ascii	" -export:exported"
	.section .drectve
	.ascii " -export:\"other\""
