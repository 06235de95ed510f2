# Comments as mingw's gas reads them: '#' anywhere outside strings, '/' where a
# statement starts (mingw GCC marks inline assembly "/APP" ... "/NO_APP").
	.text
	.globl	_f
	.def	_f;	.scl	2;	.type	32;	.endef
_f:
	movl	4(%esp), %eax
/APP
 # 1 "inline.c" 1
	addl $3, %eax
 # 0 "" 2
/NO_APP
	/ after blanks
g: / after a label
	nop; / after a separator
	/*block*/ / after a block comment
	movl	$12/4, %ecx	# '/' inside a statement divides
	.ascii	"/#"
1:	jmp	1f		# numeric local labels
1:	jmp	1b
	ret
