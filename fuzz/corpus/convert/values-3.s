3.byte 1 ,2
.byte 1,,2
.byte 1,
.word -0x10
.long 1,2,0x10,_x,_y+4
.int 7
.long
5
.asciz "ab"
.string "ab"
.long 1