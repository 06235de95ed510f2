0movl %eax,%ebx,%ecx,%edx
ret
