# clang's pointer copies in COMDAT sections (gas reads the selection from
# .linkonce), and code that reaches a variable through one.
	.text
	.globl	_get
_get:
	movl	.refptr._shared, %eax
	movl	(%eax), %eax
	ret
	.section	.rdata$.refptr._shared,"dr"
	.linkonce	discard
	.globl	.refptr._shared
.refptr._shared:
	.long	_shared
