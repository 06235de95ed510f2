# '/' starts a comment where a statement starts, on Linux's gas as on mingw's:
# after blanks, labels or a ';', never inside a statement or a string.
	.text
/ a comment
	/ after blanks
a: / after a label
b: c: / after two labels
	nop; / after a separator
	/*x*/ / after a block comment
	/*x*/ nop
	movl	$12/4, %ecx
	.data
d:	.long	12 / 4, 7/2
	.ascii	"/ kept"
