# Code padding of every length gas writes with its no-ops and its jump over
# them (1 to 31 bytes), and maxima that allow it or skip it.
	.text
	.fill 1, 1, 0xc3
	.p2align 5
	.fill 2, 1, 0xc3
	.p2align 5
	.fill 3, 1, 0xc3
	.p2align 5
	.fill 4, 1, 0xc3
	.p2align 5
	.fill 5, 1, 0xc3
	.p2align 5
	.fill 6, 1, 0xc3
	.p2align 5
	.fill 7, 1, 0xc3
	.p2align 5
	.fill 8, 1, 0xc3
	.p2align 5
	.fill 9, 1, 0xc3
	.p2align 5
	.fill 10, 1, 0xc3
	.p2align 5
	.fill 11, 1, 0xc3
	.p2align 5
	.fill 12, 1, 0xc3
	.p2align 5
	.fill 13, 1, 0xc3
	.p2align 5
	.fill 14, 1, 0xc3
	.p2align 5
	.fill 15, 1, 0xc3
	.p2align 5
	.fill 16, 1, 0xc3
	.p2align 5
	.fill 17, 1, 0xc3
	.p2align 5
	.fill 18, 1, 0xc3
	.p2align 5
	.fill 19, 1, 0xc3
	.p2align 5
	.fill 20, 1, 0xc3
	.p2align 5
	.fill 21, 1, 0xc3
	.p2align 5
	.fill 22, 1, 0xc3
	.p2align 5
	.fill 23, 1, 0xc3
	.p2align 5
	.fill 24, 1, 0xc3
	.p2align 5
	.fill 25, 1, 0xc3
	.p2align 5
	.fill 26, 1, 0xc3
	.p2align 5
	.fill 27, 1, 0xc3
	.p2align 5
	.fill 28, 1, 0xc3
	.p2align 5
	.fill 29, 1, 0xc3
	.p2align 5
	.fill 30, 1, 0xc3
	.p2align 5
	.fill 31, 1, 0xc3
	.p2align 5
	.fill 3, 1, 0xc3
	.p2align 5,,28
	.fill 9, 1, 0xc3
	.p2align 5,,22
	.fill 12, 1, 0xc3
	.p2align 5,,19
	.fill 30, 1, 0xc3
	.p2align 5,,1
	.fill 31, 1, 0xc3
	.p2align 5,,1
	ret
