3ret
/* never closed
movl %eax,%ebx
