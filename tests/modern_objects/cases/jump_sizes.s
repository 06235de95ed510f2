# Jumps whose size the pass proves, at the edges of the short form's reach,
# across alignment and across jumps that NASM settles: each must be gas's.
	.text
	jmp	.L1		# reaches past the next jump: short once the copy has it short
	jmp	.L2		# 125 bytes: short
	.skip	124, 0x90
.L1:
	.skip	1, 0x90
.L2:
.L3:
	.skip	100, 0x90
	.p2align 4,,10		# its skip is open: the jump before is NASM's
	.skip	10, 0x90
	jmp	.L3		# at most 122 bytes back: short
	jmp	.L4		# exactly 127 on: short
	.skip	127, 0x90
.L4:
	jne	.L5		# exactly 128 on: near
	.skip	128, 0x90
.L5:
.L6:
	.skip	126, 0x90
	je	.L6		# exactly 128 back: short
.L7:
	.skip	127, 0x90
	jmp	.L7		# 129 back: near
1:
	movl	4(%esp), %eax
	addl	$1000, %eax
	cmpl	$5, %eax
	jle	1b
	jecxz	2f
	loop	2f
	jmp	2f
	.p2align 4
	.skip	100, 0x90
2:
	jmp	3f		# one of the two alignments pads, at most 10 bytes: short
	.p2align 4,,10
	.p2align 3
	.skip	117, 0x90
3:
	jmp	static_function
	.skip	200, 0x90
static_function:
	ret
	.globl	global_function
global_function:
	jmp	global_function	# gas sizes a jump to a global too: short
	ret
.L8:
	jne	.L9		# short, with nothing between it and its target
	.skip	120, 0x90
.L9:
	.skip	3, 0x90
	jmp	.L8		# so 127 bytes back: short
# A chain settled on the copy from its end: each jump reaches exactly 127
# bytes once the ones after it are short.
	jne	.L10
	jne	.L11
	jne	.L12
	.skip	121, 0x90
.L12:
	.skip	1, 0x90
.L11:
	.skip	1, 0x90
.L10:
	jmp	.L13		# 128 bytes on, the jump after it being near: near
	jmp	.L14
	.skip	123, 0x90
.L13:
	.skip	10, 0x90
.L14:
	ret
