segment _TEXT para public use32 class=CODE

segment _DATA para public use32 align=4 class=DATA
segment _BSS para public use32 align=4 class=BSS
segment _TEXT para public use32 class=CODE
1
segment _DATA para public use32 align=4 class=DATA
# 	x
global _x 
_x   times 4  db 0
global _y
_y  times 4 db 0
4
_z  times 16 db 0
global _w
_w  times  db 0
nop
global _main 
global _a
global _b
 ; .global _g
 ; .longer
 ; .commx
 ; .lcommon
 ; .textx
 

@@@@ messages

@@@@ console

@@@@ status 0
