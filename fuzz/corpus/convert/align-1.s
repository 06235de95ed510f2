1.align 4 
.align	2,0x90
.align 2, 0x90
.align _sym
.align 31
.align 40
.align 0x10
.p2align 4,,15
.align 2,0x90