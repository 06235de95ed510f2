# Data directives: every byte as GNU as writes it.
	.data
bytes:	.byte 1, -1, 0x7f, 'a, 'b', 0377, 0b101
	.value 0x1234, -2
	.short 1, 2
	.2byte 3
	.word 4
	.long 0x12345678, -1, bytes, bytes+4, words-bytes
	.int 5
	.4byte 6
	.quad 0x123456789abcdef0, -1
	.8byte 7
words:	.ascii "plain", "", "\n\t\r\b\f\\\"", "\0\01\012\1234\777", "\x41\x4a4b\xfff"
	.string "with zero"
	.asciz "a;b#c", "/* not a comment */"
	.string ""
	.ascii "\q\8\9"
	.zero 3
	.space 2
	.space 3, 0x55
	.skip 2, 7
	.fill 3
	.fill 2, 2, 0x1234
	.fill 2, 4, -1
	.fill 1, 8, 0x11223344
	.float 1.5, 0f-2.25, 3
	.double 0.1, -1e10
	.single 2
	.uleb128 0, 127, 128, 624485
	.sleb128 0, -1, 63, 64, -64, -65, -123456
here:	.long .-here, here
	.section .rodata
	.p2align 2
table:	.long .L2, .L3, .L2-.L3
	.text
.L2:	ret
.L3:	ret
