db  1 , 2
db  1, , 2
db  1, 
dw  -0x10
dd  1, 2, 010h, _x, _y+4
dd  7
 ; .long
5
 ; .asciz "ab"
 ; .string "ab"
dd  1
 

@@@@ messages
WARNING: 2 lines that define data or symbols were kept as comments (.string 1, .asciz 1): the converted program lacks them; -f elf32 converts them

@@@@ console

@@@@ status 0
