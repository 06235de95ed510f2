# Branches through the PLT, as -fPIC code writes them, to a global of the same section
# (before and after its label), of another section, a weak one and an undefined one.
# differs: elf32 ^contents \.text at 0x[0-9a-f]+: gas 00 00 00 00  ||  a branch to a label of its own section: NASM resolves it, gas leaves the relocation
# differs: elf32 ^relocations \.text\+0x[0-9a-f]+: gas \('R_386_PLT32', '\.text', -?\d+\) \| nasm None$  ||  the same branches: gas R_386_PLT32 against the symbol, NASM none
	.text
	.globl	foo
	.type	foo, @function
foo:	movl	$11, %eax
	ret
	.size	foo, .-foo
	.globl	bar
	.type	bar, @function
bar:	call	foo@PLT
	call	later@PLT
	testl	%eax, %eax
	jne	later@PLT
	jmp	foo@PLT
	.size	bar, .-bar
	.globl	later
	.type	later, @function
later:	ret
	.size	later, .-later
	.section	.text.other,"ax",@progbits
	.globl	other
	.type	other, @function
other:	call	foo@PLT
	call	undefined@PLT
	jmp	weakling@PLT
	.size	other, .-other
	.text
	.weak	weakling
	.type	weakling, @function
weakling:
	call	other@PLT
	ret
	.size	weakling, .-weakling
	.section	.note.GNU-stack,"",@progbits
