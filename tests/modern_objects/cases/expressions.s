# Expression values at the edges of every operator: gas's 64-bit value, where
# NASM's operator would give another (a shift past 63, which gas makes 0) the
# value itself.
	.data
shifts:	.quad 1<<64, 1<<65, 3<<-1, 1>>64, -8>>64, (1<<64)+5, -(2>>70), 5<<63
	.quad 1<<63, 1<<63>>63, -8>>1, 0x7fffffffffffffff<<1, 'a<<56
	.long 1<<32, 1<<31, 0xffffffff>>31
division:	.quad -7/2, 7/-2, -7%2, 7%-2, -7/-2, -7%-2, (0-1)/2, -9223372036854775807/-1
	.long (division-shifts)/4, (division-shifts)%5
wrap:	.quad 0x7fffffffffffffff+1, 0x7fffffffffffffff*3, -9223372036854775808-1, 18446744073709551615
	.quad 0xffffffffffffffff, 9223372036854775808, 0x0000000000000000001
compare:	.quad 1<2, 2<1, 1==1, 2<>3, 2!=2, 3<=3, 4>=5, -1<1, 0xffffffffffffffff<1, 1>-1
logic:	.quad 1!0, 5!1, ~0, !0, !5, 2&&3, 0&&3, 0||0, 0||4, 6&3|8^1, 1+2*3-4/2%3
