# Alignment in bytes as GNU as counts it, with its maximum skips and fills.
	.text
f:	ret
	.p2align 4,,10
	.p2align 3
g:	nop
	.p2align 4,,15
h:	.byte 0xc3
	.align 16
	nop
	.balign 8
	nop
	.p2align 5
	ret
	.p2align 4,,3
	nop
	.p2align 2,0xcc
	ret
	.data
	.byte 1
	.align 4
	.byte 2
	.balign 8,0xee
	.byte 3
	.p2align 3,0,2
	.byte 4
	.p2align 6
	.long 5
	.bss
	.zero 1
	.align 8
	.zero 1
	.p2align 4,,4
	.skip 5
	.section .rodata
	.align 32
	.byte 9
