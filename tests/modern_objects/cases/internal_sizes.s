# .internal with a size: NASM reads "internal" only without one, so the symbol is hidden with its size.
# differs: elf32 ^symbols \w+: gas (.*) INTERNAL in (\S+) \| nasm \1 HIDDEN in \2$  ||  gas INTERNAL, NASM HIDDEN: ld binds both within the output and exports neither
	.text
	.globl	sized
	.internal sized
	.type	sized, @function
sized:	movl	$1, %eax
	ret
	.size	sized, .-sized
	.weak	weaksized
	.internal weaksized
	.type	weaksized, @function
weaksized:
	ret
	.size	weaksized, .-weaksized
	.globl	unsized
	.internal unsized
	.type	unsized, @function
unsized:
	ret
	.data
	.globl	datum
	.internal datum
	.type	datum, @object
	.size	datum, 4
datum:	.long	7
	.section	.note.GNU-stack,"",@progbits
