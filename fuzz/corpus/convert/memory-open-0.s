0movl (%eax
movl %ebx,%ecx
ret
