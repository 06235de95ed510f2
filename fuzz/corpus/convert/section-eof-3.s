3.section .rdata,"dr"
.ident "GCC"