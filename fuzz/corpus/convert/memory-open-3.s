3movl (%eax
movl %ebx,%ecx
ret
