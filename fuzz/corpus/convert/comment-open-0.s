0ret
/* never closed
movl %eax,%ebx
