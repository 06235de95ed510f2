# Binding, visibility, type and size of global symbols as readelf -s shows them.
	.text
	.globl	f
	.type	f, @function
f:	ret
	.size	f, .-f
	.globl	g
	.type	g, %function
g:	nop
	ret
.Lg_end:
	.size	g, .Lg_end-g
	.weak	w
	.type	w, @function
w:	ret
	.size	w, .-w
	.hidden	hid
	.globl	hid
	.type	hid, @function
hid:	ret
	.size	hid, .-hid
	.protected prot
	.globl	prot
prot:	ret
	.internal intern
	.globl	intern
intern:	ret
	.globl	alias
	.set	alias, f
	.weak	weakalias
	weakalias = g
	# An alias of an alias, in each spelling, has f's type and size.
	.globl	alias2, alias3
	alias2 = alias
	.set	alias3, alias2
	.data
	.globl	obj
	.type	obj, @object
	.size	obj, 8
	.p2align 2
obj:	.long 1, 2
	.globl	anon
anon:	.long 3
	.type	sized, @object
	.globl	sized
	.size	sized, 12
sized:	.zero 12
	.long	ext, weakext, .Lfwd
	.weak	weakext
.Lfwd:	.long 0
	.comm	common1,4,4
	.comm	common2,3
	.comm	common3,40
	.local	localcommon
	.comm	localcommon,12,8
	.lcomm	lcommon,6
	.lcomm	lcommon2,16
	.equ	FOUR, 4
	.set	EIGHT, FOUR*2
	TWELVE = EIGHT + FOUR
	.long	FOUR, EIGHT, TWELVE
	.section .tdata,"awT",@progbits
	.globl	tvar
	.type	tvar, @object
	.size	tvar, 4
	.p2align 2
tvar:	.long 7
	.section .tbss,"awT",@nobits
	.globl	tzero
	.type	tzero, @object
	.size	tzero, 4
	.p2align 2
tzero:	.zero 4
	.section .note.GNU-stack,"",@progbits
