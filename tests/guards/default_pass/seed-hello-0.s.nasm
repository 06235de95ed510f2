 ; .file "hello.c"
_main:	; basic label
push 	DWORD LC0
call 	_printf
global _main
db "Hello, world!", 0Dh, 0Ah, "", 0, ""
 

@@@@ messages

@@@@ console

@@@@ status 0
