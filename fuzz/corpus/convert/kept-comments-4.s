4# Comments of every kind, which the output keeps as NASM comments: the
# object is the one without them.
/* a block comment
   over three lines */
	.text
	.globl	f
	.type	f, @function
f:	# the entry
	movl	$1, %eax	# after a statement
	movl /* inside */ %eax, %ebx
	nop; nop # after two statements
	jmp	1f	# a forward jump the copy sizes
	.p2align 4	# above the padding's lines
1:	call	puts@PLT	# above a PLT branch
	movb	$'#, %al	# '#' as a character
	/ after blanks, where a statement starts
	ret /* from here
	to here */ ; nop
#APP
# 12 "f.c" 1
	nop
# 0 "" 2
#NO_APP
	.size	f, .-f
	.macro	twice reg	# a macro's line
	incl	\reg	# in the body
	incl	\reg
	.endm
	twice	%ecx	# expanded
	.rept	2	# a repetition
	decl	%edx	# repeated
	.endr
	.data
s:	.ascii	"#;/* kept */"	# a string with comment marks
	.long	12 / 4	# a division
/* open at the end
	nop # 
