3	.file	"hello.c"
_main:
	pushl $LC0
	call _printf
.globl _main
.ascii "Hello, world!\12\0"
