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
	jne	L10		# a chain the copy settles from its end: all short
	jne	L11
	jne	L12
	.skip	121, 0x90
L12:
	.skip	1, 0x90
L11:
	.skip	1, 0x90
L10:
	jmp	L13		# near, with the jump after it near
	jmp	L14
	.skip	123, 0x90
L13:
	.skip	10, 0x90
L14:
	ret
