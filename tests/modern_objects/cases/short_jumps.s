# loop, loopz, loopnz, jcxz and jecxz: one 8-bit displacement each. A label
# of the section in reach, a name the file does not define and a label of
# another section whose offset and the jump's are below 128 are gas's bytes and relocations
# (the last an addend in the byte), and an undefined name plus a number; a
# global label of the section gas relocates against the symbol, which NASM
# resolves.
# differs: elf32 ^contents \.text at 0x[0-9a-f]+: gas 00 (.*) \| nasm [0-9a-f]{2} \1$  ||  a loop to the global f: NASM resolves it in the section, gas leaves the relocation
# differs: elf32 ^relocations \.text\+0x[0-9a-f]+: gas \('R_386_PC8', '\.text', -?\d+\) \| nasm None$  ||  the same loop: gas R_386_PC8 against the symbol, NASM none
	.text
	.globl f
f:	nop
	loop .Lother
	loopnz 2f
.Lback:	movl (%ecx), %eax
	loop .Lback
	loopz .Lfwd
	loopnz 1f
	jecxz .Lfwd
	jcxz .Lback
	.fill 100, 1, 0x90
.Lfwd:	loope f
1:	loop ext
	jecxz ext+4
	ret
	.section .text.other,"ax",@progbits
	.fill 110, 1, 0x90
.Lother:
2:	ret
