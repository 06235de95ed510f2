2.text 
.data
.bss
.text 1
.data # x
.comm _x , 4 
.comm _y,4,4
4
.lcomm _z,16
.comm _w
nop
.globl _main 
.globl _a,_b
.global _g
.longer
.commx
.lcommon
.textx
