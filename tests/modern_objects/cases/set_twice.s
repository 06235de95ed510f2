# A name .set, .equ or = gives a value again: each use takes the value the
# name has at its line (one before the first takes the first), in operands
# of each width, in data, in a repetition's counter and in the next value.
	.text
	.globl f
f:	movl $early, %eax
	.set early, 1
	.set step, 4
	movl step(%ebx), %eax
	addl $step, %eax
	.set step, 400
	movl step(%ebx), %eax
	addl $step, %eax
	.equ step, step / 100
	addl $step, %ecx
	step = step * 3
	movl $step, %edx
	.set early, 2
	pushl $early
	.set .Lsize, .Lend - f
	movl $.Lsize, %eax
	.set .Lsize, 8
	movl $.Lsize, %eax
	.Lsize = 12
	movl $.Lsize, %ecx
.Lend:	ret
	.data
	.set n, 0
	.rept 4
	.long n
	.set n, n + 1
	.endr
	.byte n, early, step
	.set n, n + 10
	.long n, .Lsize
