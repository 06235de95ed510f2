 ; .section .rdata,"dr"
 ; .ident "GCC"

@@@@ messages

@@@@ console

@@@@ status 0
