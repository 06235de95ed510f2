0_main:
	movl %eax,%ebx
	ret
