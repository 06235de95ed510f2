3movl -0x10(%ebp),%eax
movl %gs:_x,%eax
leal (%eax,1),%ebx
leal (%eax,1,4),%ebx
leal (%eax,),%ebx
leal (%eax,%ebx,),%ecx
movl 4(%eax) # c
movl %eax # c
movl %eax ,%ebx
movl  (%eax) ,%ebx
leal ( %eax , %ebx , 4 ),%ecx
movl _tab(,%eax,4),%edx
movl LC0+4(%ebx,%ecx,8),%eax
movl $_x+8,%eax
movl $-1,-4(%ebp)
movl $0x1F,%eax
