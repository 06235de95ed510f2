3.ascii
.comm
.comm _x
.globl
.align
.byte
