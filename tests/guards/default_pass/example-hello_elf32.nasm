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
lea 	ecx,	[4+esp]
 ; .cfi_def_cfa 1, 0
and 	esp,	-16
push 	DWORD [-4+ecx]
push 	ebp
mov 	ebp,	esp
 ; .cfi_escape 0x10,0x5,0x2,0x75,0
push 	esi
push 	ebx
 ; .cfi_escape 0x10,0x6,0x2,0x75,0x7c
 ; .cfi_escape 0x10,0x3,0x2,0x75,0x78
call 	__x86_get_pc_thunk_bx
add 	ebx,	DWORD _GLOBAL_OFFSET_TABLE_
push 	ecx
 ; .cfi_escape 0xf,0x3,0x75,0x74,0x6
sub 	esp,	20
push 	DWORD 1
lea 	esi,	[_LC0@GOTOFF+ebx]
push 	esi
call 	printf@PLT
pop 	eax
pop 	edx
push 	DWORD 2
push 	esi
call 	printf@PLT
pop 	ecx
pop 	eax
push 	DWORD 3
push 	esi
call 	printf@PLT
add 	esp,	16
lea 	esp,	[-12+ebp]
xor 	eax,	eax
pop 	ecx
 ; .cfi_restore 1
 ; .cfi_def_cfa 1, 0
pop 	ebx
 ; .cfi_restore 3
pop 	esi
 ; .cfi_restore 6
pop 	ebp
 ; .cfi_restore 5
lea 	esp,	[-4+ecx]
 ; .cfi_def_cfa 4, 4
ret
 ; .cfi_endproc
_LFE11:	; basic label
 ; .size main, .-main
 ; .section .text.__x86.get_pc_thunk.bx,"axG",@progbits,__x86.get_pc_thunk.bx,comdat
global __x86_get_pc_thunk_bx
 ; .hidden __x86.get_pc_thunk.bx
 ; .type __x86.get_pc_thunk.bx, @function
__x86_get_pc_thunk_bx:	; basic label
_LFB12:	; basic label
 ; .cfi_startproc
mov 	ebx,	DWORD [esp]
ret
 ; .cfi_endproc
_LFE12:	; basic label
 ; .ident "GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
 ; .section .note.GNU-stack,"",@progbits
 

@@@@ messages
WARNING: 1 line that defines data or symbols was kept as comment (.string 1): the converted program lacks them; -f elf32 converts them

@@@@ console

@@@@ status 0
