# Jumps whose size the pass proves, as mingw's gas relaxes them: a global
# of the jump's own section too.
	.text
	.globl	_f
_f:
	jmp	L1
	.skip	127, 0x90
L1:
	jne	L2
	.skip	128, 0x90
L2:
	.skip	120, 0x90
	jmp	_f
	jmp	_f
	ret
