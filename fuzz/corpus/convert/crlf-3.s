3_main:
	movl %eax,%ebx
	ret
