# Symbols that a directive declares and nothing uses or defines: gas's object
# has each as an undefined symbol, but for the weak ones.
	.globl	declared
	.hidden	hidden_only
	.protected protected_only
	.internal internal_only
	.weak	weak_only
	.weak	weak_hidden
	.hidden	weak_hidden
	.text
	call	used
	ret
	.section	.note.GNU-stack,"",@progbits
