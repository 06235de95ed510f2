# Jumps to a weak symbol of their own section: gas writes the near form with
# a relocation whatever the distance, since another definition may take the
# symbol's place; NASM binds them here, as it binds a global's, in the same
# number of bytes. Forward and backward, the .weak before the label or after
# it, and a jump after them sized by the places they leave.
# differs: elf32 ^contents \.text at 0x[0-9a-f]+: gas 00 00 00 00  ||  NASM resolves the jumps inside its section, gas leaves relocations
# differs: elf32 ^relocations \.text\+0x[0-9a-f]+: gas \('R_386_PC32', '\.text', -?\d+\) \| nasm None$  ||  the same jumps: gas R_386_PC32 against the weak symbol, NASM none
	.text
	.globl f
	.weak early
f:	jmp early
	jne late
	jmp .Lend
	nop
early:	ret
	.weak late
late:	jmp early
	je late
.Lend:	ret
