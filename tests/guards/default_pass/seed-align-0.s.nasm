
align 16

align 4

align 4
 ; .align _sym
 ; .align 31
 ; .align 40

align 65536
 ; .p2align 4,,15

align 4
 

@@@@ messages

@@@@ console

@@@@ status 0
