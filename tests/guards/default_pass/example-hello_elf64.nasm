 ; .file "hello.c"
segment _TEXT para public use32 class=CODE
 ; .section .rodata.str1.1,"aMS",@progbits,1
_LC0:	; basic label
 ; .string "Hello, world! (%d)\n"
 ; .section .text.startup,"ax",@progbits
 ; .p2align 4
global main
 ; .type main, @function
main:	; basic label
_LFB11:	; basic label
 ; .cfi_startproc
pushq 	rbp
 ; .cfi_def_cfa_offset 16
 ; .cfi_offset 6, -16
leaq 	rbp,	[_LC0+rip]
mov 	esi,	edi
xor 	eax,	eax
pushq 	rbx
 ; .cfi_def_cfa_offset 24
 ; .cfi_offset 3, -24
mov 	ebx,	edi
movq 	rdi,	rbp
subq 	rsp,	8
 ; .cfi_def_cfa_offset 32
call 	printf@PLT
lea 	esi,	[1+rbx]
movq 	rdi,	rbp
xor 	eax,	eax
call 	printf@PLT
lea 	esi,	[2+rbx]
movq 	rdi,	rbp
xor 	eax,	eax
call 	printf@PLT
addq 	rsp,	8
 ; .cfi_def_cfa_offset 24
xor 	eax,	eax
popq 	rbx
 ; .cfi_def_cfa_offset 16
popq 	rbp
 ; .cfi_def_cfa_offset 8
ret
 ; .cfi_endproc
_LFE11:	; basic label
 ; .size main, .-main
 ; .ident "GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
 ; .section .note.GNU-stack,"",@progbits
 

@@@@ messages
WARNING: 1 line that defines data or symbols was kept as comment (.string 1): the converted program lacks them; -f elf32 converts them

@@@@ console

@@@@ status 0
