0.section .rdata,"dr"
.ident "GCC"