 ; .ascii
 ; .comm
global _x
_x  times  db 0
 ; .globl
 ; .align
 ; .byte
 

@@@@ messages

@@@@ console

@@@@ status 0
