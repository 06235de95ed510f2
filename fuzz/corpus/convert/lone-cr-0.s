0movl %eax,%ebxret
