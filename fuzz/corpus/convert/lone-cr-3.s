3movl %eax,%ebxret
