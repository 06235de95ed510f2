# Code padding past a short jump's reach: gas jumps over 88 (x86-64) or 20
# (i386) to 129 bytes of no-ops with a short jump, and over more with a
# near one; every length of a .p2align 8.
	.text
	.fill 1, 1, 0xc3
	.p2align 8
	.fill 2, 1, 0xc3
	.p2align 8
	.fill 3, 1, 0xc3
	.p2align 8
	.fill 4, 1, 0xc3
	.p2align 8
	.fill 5, 1, 0xc3
	.p2align 8
	.fill 6, 1, 0xc3
	.p2align 8
	.fill 7, 1, 0xc3
	.p2align 8
	.fill 8, 1, 0xc3
	.p2align 8
	.fill 9, 1, 0xc3
	.p2align 8
	.fill 10, 1, 0xc3
	.p2align 8
	.fill 11, 1, 0xc3
	.p2align 8
	.fill 12, 1, 0xc3
	.p2align 8
	.fill 13, 1, 0xc3
	.p2align 8
	.fill 14, 1, 0xc3
	.p2align 8
	.fill 15, 1, 0xc3
	.p2align 8
	.fill 16, 1, 0xc3
	.p2align 8
	.fill 17, 1, 0xc3
	.p2align 8
	.fill 18, 1, 0xc3
	.p2align 8
	.fill 19, 1, 0xc3
	.p2align 8
	.fill 20, 1, 0xc3
	.p2align 8
	.fill 21, 1, 0xc3
	.p2align 8
	.fill 22, 1, 0xc3
	.p2align 8
	.fill 23, 1, 0xc3
	.p2align 8
	.fill 24, 1, 0xc3
	.p2align 8
	.fill 25, 1, 0xc3
	.p2align 8
	.fill 26, 1, 0xc3
	.p2align 8
	.fill 27, 1, 0xc3
	.p2align 8
	.fill 28, 1, 0xc3
	.p2align 8
	.fill 29, 1, 0xc3
	.p2align 8
	.fill 30, 1, 0xc3
	.p2align 8
	.fill 31, 1, 0xc3
	.p2align 8
	.fill 32, 1, 0xc3
	.p2align 8
	.fill 33, 1, 0xc3
	.p2align 8
	.fill 34, 1, 0xc3
	.p2align 8
	.fill 35, 1, 0xc3
	.p2align 8
	.fill 36, 1, 0xc3
	.p2align 8
	.fill 37, 1, 0xc3
	.p2align 8
	.fill 38, 1, 0xc3
	.p2align 8
	.fill 39, 1, 0xc3
	.p2align 8
	.fill 40, 1, 0xc3
	.p2align 8
	.fill 41, 1, 0xc3
	.p2align 8
	.fill 42, 1, 0xc3
	.p2align 8
	.fill 43, 1, 0xc3
	.p2align 8
	.fill 44, 1, 0xc3
	.p2align 8
	.fill 45, 1, 0xc3
	.p2align 8
	.fill 46, 1, 0xc3
	.p2align 8
	.fill 47, 1, 0xc3
	.p2align 8
	.fill 48, 1, 0xc3
	.p2align 8
	.fill 49, 1, 0xc3
	.p2align 8
	.fill 50, 1, 0xc3
	.p2align 8
	.fill 51, 1, 0xc3
	.p2align 8
	.fill 52, 1, 0xc3
	.p2align 8
	.fill 53, 1, 0xc3
	.p2align 8
	.fill 54, 1, 0xc3
	.p2align 8
	.fill 55, 1, 0xc3
	.p2align 8
	.fill 56, 1, 0xc3
	.p2align 8
	.fill 57, 1, 0xc3
	.p2align 8
	.fill 58, 1, 0xc3
	.p2align 8
	.fill 59, 1, 0xc3
	.p2align 8
	.fill 60, 1, 0xc3
	.p2align 8
	.fill 61, 1, 0xc3
	.p2align 8
	.fill 62, 1, 0xc3
	.p2align 8
	.fill 63, 1, 0xc3
	.p2align 8
	.fill 64, 1, 0xc3
	.p2align 8
	.fill 65, 1, 0xc3
	.p2align 8
	.fill 66, 1, 0xc3
	.p2align 8
	.fill 67, 1, 0xc3
	.p2align 8
	.fill 68, 1, 0xc3
	.p2align 8
	.fill 69, 1, 0xc3
	.p2align 8
	.fill 70, 1, 0xc3
	.p2align 8
	.fill 71, 1, 0xc3
	.p2align 8
	.fill 72, 1, 0xc3
	.p2align 8
	.fill 73, 1, 0xc3
	.p2align 8
	.fill 74, 1, 0xc3
	.p2align 8
	.fill 75, 1, 0xc3
	.p2align 8
	.fill 76, 1, 0xc3
	.p2align 8
	.fill 77, 1, 0xc3
	.p2align 8
	.fill 78, 1, 0xc3
	.p2align 8
	.fill 79, 1, 0xc3
	.p2align 8
	.fill 80, 1, 0xc3
	.p2align 8
	.fill 81, 1, 0xc3
	.p2align 8
	.fill 82, 1, 0xc3
	.p2align 8
	.fill 83, 1, 0xc3
	.p2align 8
	.fill 84, 1, 0xc3
	.p2align 8
	.fill 85, 1, 0xc3
	.p2align 8
	.fill 86, 1, 0xc3
	.p2align 8
	.fill 87, 1, 0xc3
	.p2align 8
	.fill 88, 1, 0xc3
	.p2align 8
	.fill 89, 1, 0xc3
	.p2align 8
	.fill 90, 1, 0xc3
	.p2align 8
	.fill 91, 1, 0xc3
	.p2align 8
	.fill 92, 1, 0xc3
	.p2align 8
	.fill 93, 1, 0xc3
	.p2align 8
	.fill 94, 1, 0xc3
	.p2align 8
	.fill 95, 1, 0xc3
	.p2align 8
	.fill 96, 1, 0xc3
	.p2align 8
	.fill 97, 1, 0xc3
	.p2align 8
	.fill 98, 1, 0xc3
	.p2align 8
	.fill 99, 1, 0xc3
	.p2align 8
	.fill 100, 1, 0xc3
	.p2align 8
	.fill 101, 1, 0xc3
	.p2align 8
	.fill 102, 1, 0xc3
	.p2align 8
	.fill 103, 1, 0xc3
	.p2align 8
	.fill 104, 1, 0xc3
	.p2align 8
	.fill 105, 1, 0xc3
	.p2align 8
	.fill 106, 1, 0xc3
	.p2align 8
	.fill 107, 1, 0xc3
	.p2align 8
	.fill 108, 1, 0xc3
	.p2align 8
	.fill 109, 1, 0xc3
	.p2align 8
	.fill 110, 1, 0xc3
	.p2align 8
	.fill 111, 1, 0xc3
	.p2align 8
	.fill 112, 1, 0xc3
	.p2align 8
	.fill 113, 1, 0xc3
	.p2align 8
	.fill 114, 1, 0xc3
	.p2align 8
	.fill 115, 1, 0xc3
	.p2align 8
	.fill 116, 1, 0xc3
	.p2align 8
	.fill 117, 1, 0xc3
	.p2align 8
	.fill 118, 1, 0xc3
	.p2align 8
	.fill 119, 1, 0xc3
	.p2align 8
	.fill 120, 1, 0xc3
	.p2align 8
	.fill 121, 1, 0xc3
	.p2align 8
	.fill 122, 1, 0xc3
	.p2align 8
	.fill 123, 1, 0xc3
	.p2align 8
	.fill 124, 1, 0xc3
	.p2align 8
	.fill 125, 1, 0xc3
	.p2align 8
	.fill 126, 1, 0xc3
	.p2align 8
	.fill 127, 1, 0xc3
	.p2align 8
	.fill 128, 1, 0xc3
	.p2align 8
	.fill 129, 1, 0xc3
	.p2align 8
	.fill 130, 1, 0xc3
	.p2align 8
	.fill 131, 1, 0xc3
	.p2align 8
	.fill 132, 1, 0xc3
	.p2align 8
	.fill 133, 1, 0xc3
	.p2align 8
	.fill 134, 1, 0xc3
	.p2align 8
	.fill 135, 1, 0xc3
	.p2align 8
	.fill 136, 1, 0xc3
	.p2align 8
	.fill 137, 1, 0xc3
	.p2align 8
	.fill 138, 1, 0xc3
	.p2align 8
	.fill 139, 1, 0xc3
	.p2align 8
	.fill 140, 1, 0xc3
	.p2align 8
	.fill 141, 1, 0xc3
	.p2align 8
	.fill 142, 1, 0xc3
	.p2align 8
	.fill 143, 1, 0xc3
	.p2align 8
	.fill 144, 1, 0xc3
	.p2align 8
	.fill 145, 1, 0xc3
	.p2align 8
	.fill 146, 1, 0xc3
	.p2align 8
	.fill 147, 1, 0xc3
	.p2align 8
	.fill 148, 1, 0xc3
	.p2align 8
	.fill 149, 1, 0xc3
	.p2align 8
	.fill 150, 1, 0xc3
	.p2align 8
	.fill 151, 1, 0xc3
	.p2align 8
	.fill 152, 1, 0xc3
	.p2align 8
	.fill 153, 1, 0xc3
	.p2align 8
	.fill 154, 1, 0xc3
	.p2align 8
	.fill 155, 1, 0xc3
	.p2align 8
	.fill 156, 1, 0xc3
	.p2align 8
	.fill 157, 1, 0xc3
	.p2align 8
	.fill 158, 1, 0xc3
	.p2align 8
	.fill 159, 1, 0xc3
	.p2align 8
	.fill 160, 1, 0xc3
	.p2align 8
	.fill 161, 1, 0xc3
	.p2align 8
	.fill 162, 1, 0xc3
	.p2align 8
	.fill 163, 1, 0xc3
	.p2align 8
	.fill 164, 1, 0xc3
	.p2align 8
	.fill 165, 1, 0xc3
	.p2align 8
	.fill 166, 1, 0xc3
	.p2align 8
	.fill 167, 1, 0xc3
	.p2align 8
	.fill 168, 1, 0xc3
	.p2align 8
	.fill 169, 1, 0xc3
	.p2align 8
	.fill 170, 1, 0xc3
	.p2align 8
	.fill 171, 1, 0xc3
	.p2align 8
	.fill 172, 1, 0xc3
	.p2align 8
	.fill 173, 1, 0xc3
	.p2align 8
	.fill 174, 1, 0xc3
	.p2align 8
	.fill 175, 1, 0xc3
	.p2align 8
	.fill 176, 1, 0xc3
	.p2align 8
	.fill 177, 1, 0xc3
	.p2align 8
	.fill 178, 1, 0xc3
	.p2align 8
	.fill 179, 1, 0xc3
	.p2align 8
	.fill 180, 1, 0xc3
	.p2align 8
	.fill 181, 1, 0xc3
	.p2align 8
	.fill 182, 1, 0xc3
	.p2align 8
	.fill 183, 1, 0xc3
	.p2align 8
	.fill 184, 1, 0xc3
	.p2align 8
	.fill 185, 1, 0xc3
	.p2align 8
	.fill 186, 1, 0xc3
	.p2align 8
	.fill 187, 1, 0xc3
	.p2align 8
	.fill 188, 1, 0xc3
	.p2align 8
	.fill 189, 1, 0xc3
	.p2align 8
	.fill 190, 1, 0xc3
	.p2align 8
	.fill 191, 1, 0xc3
	.p2align 8
	.fill 192, 1, 0xc3
	.p2align 8
	.fill 193, 1, 0xc3
	.p2align 8
	.fill 194, 1, 0xc3
	.p2align 8
	.fill 195, 1, 0xc3
	.p2align 8
	.fill 196, 1, 0xc3
	.p2align 8
	.fill 197, 1, 0xc3
	.p2align 8
	.fill 198, 1, 0xc3
	.p2align 8
	.fill 199, 1, 0xc3
	.p2align 8
	.fill 200, 1, 0xc3
	.p2align 8
	.fill 201, 1, 0xc3
	.p2align 8
	.fill 202, 1, 0xc3
	.p2align 8
	.fill 203, 1, 0xc3
	.p2align 8
	.fill 204, 1, 0xc3
	.p2align 8
	.fill 205, 1, 0xc3
	.p2align 8
	.fill 206, 1, 0xc3
	.p2align 8
	.fill 207, 1, 0xc3
	.p2align 8
	.fill 208, 1, 0xc3
	.p2align 8
	.fill 209, 1, 0xc3
	.p2align 8
	.fill 210, 1, 0xc3
	.p2align 8
	.fill 211, 1, 0xc3
	.p2align 8
	.fill 212, 1, 0xc3
	.p2align 8
	.fill 213, 1, 0xc3
	.p2align 8
	.fill 214, 1, 0xc3
	.p2align 8
	.fill 215, 1, 0xc3
	.p2align 8
	.fill 216, 1, 0xc3
	.p2align 8
	.fill 217, 1, 0xc3
	.p2align 8
	.fill 218, 1, 0xc3
	.p2align 8
	.fill 219, 1, 0xc3
	.p2align 8
	.fill 220, 1, 0xc3
	.p2align 8
	.fill 221, 1, 0xc3
	.p2align 8
	.fill 222, 1, 0xc3
	.p2align 8
	.fill 223, 1, 0xc3
	.p2align 8
	.fill 224, 1, 0xc3
	.p2align 8
	.fill 225, 1, 0xc3
	.p2align 8
	.fill 226, 1, 0xc3
	.p2align 8
	.fill 227, 1, 0xc3
	.p2align 8
	.fill 228, 1, 0xc3
	.p2align 8
	.fill 229, 1, 0xc3
	.p2align 8
	.fill 230, 1, 0xc3
	.p2align 8
	.fill 231, 1, 0xc3
	.p2align 8
	.fill 232, 1, 0xc3
	.p2align 8
	.fill 233, 1, 0xc3
	.p2align 8
	.fill 234, 1, 0xc3
	.p2align 8
	.fill 235, 1, 0xc3
	.p2align 8
	.fill 236, 1, 0xc3
	.p2align 8
	.fill 237, 1, 0xc3
	.p2align 8
	.fill 238, 1, 0xc3
	.p2align 8
	.fill 239, 1, 0xc3
	.p2align 8
	.fill 240, 1, 0xc3
	.p2align 8
	.fill 241, 1, 0xc3
	.p2align 8
	.fill 242, 1, 0xc3
	.p2align 8
	.fill 243, 1, 0xc3
	.p2align 8
	.fill 244, 1, 0xc3
	.p2align 8
	.fill 245, 1, 0xc3
	.p2align 8
	.fill 246, 1, 0xc3
	.p2align 8
	.fill 247, 1, 0xc3
	.p2align 8
	.fill 248, 1, 0xc3
	.p2align 8
	.fill 249, 1, 0xc3
	.p2align 8
	.fill 250, 1, 0xc3
	.p2align 8
	.fill 251, 1, 0xc3
	.p2align 8
	.fill 252, 1, 0xc3
	.p2align 8
	.fill 253, 1, 0xc3
	.p2align 8
	.fill 254, 1, 0xc3
	.p2align 8
	.fill 255, 1, 0xc3
	.p2align 8
