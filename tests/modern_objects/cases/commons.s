# Common and local common symbols: sizes, the alignments gas picks when none is
# given, and the place of local ones after everything else in .bss.
	.bss
	.globl	first
first:	.zero 3
	.lcomm	a,1
	.lcomm	b,40
	.lcomm	c,3
	.lcomm	d,2
	.local	e
	.comm	e,24,16
	.comm	f,2
	.comm	g,24
	.comm	h,1,1
	.comm	i,100,32
	.globl	last
last:	.zero 1
	.data
	.long	a, b, c, d, e, f, g, h, i
