# div and idiv with the implied accumulator written as a second operand, as
# gas takes them: a register, memory with a letter, memory sized by the
# accumulator alone, each size.
	.text
	.globl f
f:	idiv %ebx, %eax
	div %ecx, %eax
	idivl (%ecx), %eax
	idiv (%ecx), %eax
	div 4(%esi), %ax
	divb %bl, %al
	idiv (%edx), %al
	idivw %bx, %ax
	idiv %ebx
	ret
