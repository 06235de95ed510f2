3_main: movl %eax,%ebx
_main: 
.L2:
:
foo:bar
