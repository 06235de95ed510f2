3movl %eax,%ebx,%ecx,%edx
ret
