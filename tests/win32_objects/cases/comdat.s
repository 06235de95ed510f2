# clang's pointer copies in COMDAT sections (gas reads the selection from
# .linkonce), and code that reaches a variable through one.
# differs: win32 ^section \.text\$_only: flags comdat exec read vs exec read$ || a one_only section is the only one of its name: a plain section, its symbol global, says the same to the linker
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
# clang's -ffunction-sections: each function in a section of its own that must
# be the only one (one_only), its symbol global.
	.section	.text$_only,"xr"
	.linkonce	one_only
	.globl	_only
_only:
	call	_get
	ret
