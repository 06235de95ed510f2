# A name that a .set, .equ or = after the line makes a small number: gas
# sized its displacement or immediate in full as it read the line, without
# the value (immed32.s of gas's own files), where NASM would take the byte
# form. Sums with numbers too; a label, an undefined name and an alias of a
# label stay relocations.
	.text
	.globl f
	.set early, 4
f:	calll *late(%eax)
	movl late(%ebx), %eax
	calll *late(%bx)
	movl late+2(%bp,%di), %eax
	movl late+4(%ebx,%esi,2), %eax
	movl late(,%esi,4), %eax
	addl $late, %eax
	addw $late, %ax
	addl $late+1, %eax
	subl $-late, %edx
	cmpl $late-1, (%ecx)
	pushl $late
	push $late
	pushw $late
	imull $late, %eax, %ecx
	andw $late, %bx
	addl $lab, %eax
	movl lab(%ebx), %eax
	addl $ext, %eax
	movl ext(%ebx), %eax
	addl $alias, %eax
	movl alias(%ecx), %eax
	addl $early, %eax
	movl early(%ebx), %eax
lab:	ret
	.set late, 8
	.equ alias, lab
