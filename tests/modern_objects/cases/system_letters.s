# Size letters gas takes on system and x87 control words and NASM does not:
# the 16-bit forms of a descriptor table and an x87 environment are 66 before
# the opcode (the wait of fsave and fstenv first), the others only name the
# register's size or the one size the memory operand has.
	.text
	.globl f
f:	lgdtl (%eax)
	lgdtw (%eax)
	lidtl 4(%ebx)
	lidtw 4(%ebx)
	sgdtl (%esp)
	sgdtw (%esp)
	sidtl table
	sidtw table
	fsavel (%eax)
	fsaves (%eax)
	fnsavel (%eax)
	fnsaves (%eax)
	frstorl (%eax)
	frstors (%eax)
	fldenvl (%eax)
	fldenvs (%eax)
	fstenvl (%eax)
	fstenvs (%eax)
	fnstenvl (%eax)
	fnstenvs (%eax)
	sldtw %ax
	sldtl %eax
	sldtw (%eax)
	strw %ax
	strl %eax
	smsww %ax
	smswl %eax
	smsww (%eax)
	lldtw %ax
	lldtw (%eax)
	ltrw %cx
	lmsww (%eax)
	verrw %ax
	verww (%eax)
	fldcww (%eax)
	fstcww (%eax)
	fnstcww (%eax)
	fstsww (%eax)
	fnstsww (%eax)
	cmpxchg8bq (%eax)
	ret
	.data
table:	.fill 6, 1, 0
