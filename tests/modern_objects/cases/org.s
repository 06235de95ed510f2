# .org moves forward from the section's start, padding with its fill byte, in
# code, data and .bss, the location an absolute expression.
	.text
f:	ret
	.org 0x10, 0x90
	nop
	.data
	.byte 1
	.org 8
	.byte 2
	.org 2+[2*4]+2, 0xaa
	.long 3
	.bss
	.zero 1
	.org 16
	.zero 1
