 ; .file "sample.c"
segment _TEXT para public use32 class=CODE
 ; .def _printf;	.scl	3;	.type	32;	.endef
_printf:	; basic label
LFB8:	; basic label
 ; .cfi_startproc
push 	ebp
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 5, -8
mov 	ebp,	esp
 ; .cfi_def_cfa_register 5
push 	ebx
sub 	esp,	36
 ; .cfi_offset 3, -12
lea 	eax,	[12+ebp]
mov 	DWORD [-16+ebp],	eax
mov 	ebx,	DWORD [-16+ebp]
mov 	DWORD [esp],	1
mov 	eax,	DWORD [__imp____acrt_iob_func]
call 	eax
mov 	DWORD [8+esp],	ebx
mov 	edx,	DWORD [8+ebp]
mov 	DWORD [4+esp],	edx
mov 	DWORD [esp],	eax
call 	___mingw_vfprintf
mov 	DWORD [-12+ebp],	eax
mov 	eax,	DWORD [-12+ebp]
mov 	ebx,	DWORD [-4+ebp]
leave
 ; .cfi_restore 5
 ; .cfi_restore 3
 ; .cfi_def_cfa 4, 4
ret
 ; .cfi_endproc
LFE8:	; basic label
global _counter
segment _BSS para public use32 align=4 class=BSS

align 16
_counter:	; basic label
 ; .space 4
segment _DATA para public use32 align=4 class=DATA
 ; .align 32
_table:	; basic label
dd  1
dd  2
dd  3
dd  5
dd  8
dd  13
dd  21
dd  34
global _buffer
segment _BSS para public use32 align=4 class=BSS
 ; .align 32
_buffer:	; basic label
 ; .space 256
global _names
 ; .section .rdata,"dr"
LC0:	; basic label
db "zero", 0, ""
LC1:	; basic label
db "one", 9, "tab", 0, ""
LC2:	; basic label
db "two", 0Dh, 0Ah, "", 0, ""
LC3:	; basic label
db "quote", 34, "s", 0, ""
LC4:	; basic label
db "back\slash", 0, ""
segment _DATA para public use32 align=4 class=DATA

align 16
_names:	; basic label
dd  LC0
dd  LC1
dd  LC2
dd  LC3
dd  LC4
segment _TEXT para public use32 class=CODE
global _scale
 ; .def _scale;	.scl	2;	.type	32;	.endef
_scale:	; basic label
LFB31:	; basic label
 ; .cfi_startproc
push 	ebp
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 5, -8
mov 	ebp,	esp
 ; .cfi_def_cfa_register 5
sub 	esp,	8
mov 	eax,	DWORD [8+ebp]
mov 	DWORD [-8+ebp],	eax
mov 	eax,	DWORD [12+ebp]
mov 	DWORD [-4+ebp],	eax
fld 	DWORD [16+ebp]
fmul 	QWORD [-8+ebp]
fld 	QWORD [LC5]
faddp 	 st1,	st0
leave
 ; .cfi_restore 5
 ; .cfi_def_cfa 4, 4
ret
 ; .cfi_endproc
LFE31:	; basic label
 ; .def ___divdi3;	.scl	2;	.type	32;	.endef
global _mul64
 ; .def _mul64;	.scl	2;	.type	32;	.endef
_mul64:	; basic label
LFB32:	; basic label
 ; .cfi_startproc
push 	ebp
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 5, -8
mov 	ebp,	esp
 ; .cfi_def_cfa_register 5
sub 	esp,	40
mov 	eax,	DWORD [8+ebp]
mov 	DWORD [-16+ebp],	eax
mov 	eax,	DWORD [12+ebp]
mov 	DWORD [-12+ebp],	eax
mov 	eax,	DWORD [16+ebp]
mov 	DWORD [-24+ebp],	eax
mov 	eax,	DWORD [20+ebp]
mov 	DWORD [-20+ebp],	eax
mov 	eax,	DWORD [-12+ebp]
imul 	eax,	DWORD [-24+ebp]
mov 	edx,	eax
mov 	eax,	DWORD [-20+ebp]
imul 	eax,	DWORD [-16+ebp]
lea 	ecx,	[edx+eax]
mov 	eax,	DWORD [-24+ebp]
mul 	DWORD [-16+ebp]
add 	ecx,	edx
mov 	edx,	ecx
mov 	DWORD [8+esp],	7
mov 	DWORD [12+esp],	0
mov 	DWORD [esp],	eax
mov 	DWORD [4+esp],	edx
call 	___divdi3
leave
 ; .cfi_restore 5
 ; .cfi_def_cfa 4, 4
ret
 ; .cfi_endproc
LFE32:	; basic label
global _sum
 ; .def _sum;	.scl	2;	.type	32;	.endef
_sum:	; basic label
LFB33:	; basic label
 ; .cfi_startproc
push 	ebp
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 5, -8
mov 	ebp,	esp
 ; .cfi_def_cfa_register 5
sub 	esp,	16
mov 	DWORD [-4+ebp],	0
mov 	DWORD [-8+ebp],	0
jmp 	L8
L9:	; basic label
mov 	eax,	DWORD [-8+ebp]
lea 	edx,	[0+eax*4]
mov 	eax,	DWORD [8+ebp]
add 	eax,	edx
mov 	eax,	DWORD [eax]
sal 	eax,	2
add 	DWORD [-4+ebp],	eax
add 	DWORD [-8+ebp],	1
L8:	; basic label
mov 	eax,	DWORD [-8+ebp]
cmp 	eax,	DWORD [12+ebp]
jl 	L9
mov 	eax,	DWORD [-4+ebp]
leave
 ; .cfi_restore 5
 ; .cfi_def_cfa 4, 4
ret
 ; .cfi_endproc
LFE33:	; basic label
global _pick
 ; .def _pick;	.scl	2;	.type	32;	.endef
_pick:	; basic label
LFB34:	; basic label
 ; .cfi_startproc
push 	ebp
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 5, -8
mov 	ebp,	esp
 ; .cfi_def_cfa_register 5
cmp 	DWORD [8+ebp],	5
ja 	L12
mov 	eax,	DWORD [8+ebp]
sal 	eax,	2
add 	eax,	DWORD L14
mov 	eax,	DWORD [eax]
jmp 	eax
 ; .section .rdata,"dr"

align 16
L14:	; basic label
dd  L19
dd  L18
dd  L17
dd  L16
dd  L15
dd  L13
segment _TEXT para public use32 class=CODE
L19:	; basic label
mov 	eax,	10
jmp 	L20
L18:	; basic label
mov 	eax,	20
jmp 	L20
L17:	; basic label
mov 	eax,	33
jmp 	L20
L16:	; basic label
mov 	eax,	47
jmp 	L20
L15:	; basic label
mov 	eax,	51
jmp 	L20
L13:	; basic label
mov 	eax,	68
jmp 	L20
L12:	; basic label
mov 	eax,	-1
L20:	; basic label
pop 	ebp
 ; .cfi_restore 5
 ; .cfi_def_cfa 4, 4
ret
 ; .cfi_endproc
LFE34:	; basic label
global _fill
 ; .def _fill;	.scl	2;	.type	32;	.endef
_fill:	; basic label
LFB35:	; basic label
 ; .cfi_startproc
push 	ebp
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 5, -8
mov 	ebp,	esp
 ; .cfi_def_cfa_register 5
sub 	esp,	16
mov 	DWORD [-4+ebp],	0
jmp 	L22
L23:	; basic label
mov 	edx,	DWORD [-4+ebp]
mov 	eax,	edx
add 	eax,	eax
add 	eax,	edx
sal 	eax,	2
mov 	edx,	eax
mov 	eax,	DWORD [8+ebp]
add 	edx,	eax
mov 	eax,	DWORD [-4+ebp]
mov 	DWORD [edx],	eax
mov 	edx,	DWORD [-4+ebp]
mov 	eax,	edx
add 	eax,	eax
add 	eax,	edx
sal 	eax,	2
mov 	edx,	eax
mov 	eax,	DWORD [8+ebp]
add 	eax,	edx
mov 	edx,	DWORD [-4+ebp]
neg 	edx
mov 	DWORD [4+eax],	edx
mov 	edx,	DWORD [-4+ebp]
mov 	eax,	edx
add 	eax,	eax
add 	eax,	edx
sal 	eax,	2
mov 	edx,	eax
mov 	eax,	DWORD [8+ebp]
add 	eax,	edx
mov 	edx,	DWORD [-4+ebp]
mov 	WORD [8+eax],	dx
mov 	eax,	DWORD [-4+ebp]
mov 	ecx,	eax
mov 	edx,	DWORD [-4+ebp]
mov 	eax,	edx
add 	eax,	eax
add 	eax,	edx
sal 	eax,	2
mov 	edx,	eax
mov 	eax,	DWORD [8+ebp]
add 	eax,	edx
and 	ecx,	127
mov 	edx,	ecx
mov 	BYTE [10+eax],	dl
add 	DWORD [-4+ebp],	1
L22:	; basic label
mov 	eax,	DWORD [-4+ebp]
cmp 	eax,	DWORD [12+ebp]
jl 	L23
nop
nop
leave
 ; .cfi_restore 5
 ; .cfi_def_cfa 4, 4
ret
 ; .cfi_endproc
LFE35:	; basic label
global _shifts
 ; .def _shifts;	.scl	2;	.type	32;	.endef
_shifts:	; basic label
LFB36:	; basic label
 ; .cfi_startproc
push 	ebp
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 5, -8
mov 	ebp,	esp
 ; .cfi_def_cfa_register 5
push 	ebx
 ; .cfi_offset 3, -12
mov 	eax,	DWORD [12+ebp]
mov 	edx,	DWORD [8+ebp]
mov 	ebx,	edx
mov 	ecx,	eax
sal 	ebx,	cl
mov 	eax,	32
sub 	eax,	DWORD [12+ebp]
mov 	edx,	DWORD [8+ebp]
mov 	ecx,	eax
shr 	edx,	cl
mov 	eax,	edx
xor 	eax,	-559038737
or 	eax,	ebx
mov 	ebx,	DWORD [-4+ebp]
leave
 ; .cfi_restore 5
 ; .cfi_restore 3
 ; .cfi_def_cfa 4, 4
ret
 ; .cfi_endproc
LFE36:	; basic label
 ; .def ___main;	.scl	2;	.type	32;	.endef
 ; .section .rdata,"dr"
LC9:	; basic label
db "Hello, world! %d %s %f", 0Dh, 0Ah, "", 0, ""
LC10:	; basic label
db "%lld %u", 0Dh, 0Ah, "", 0, ""
segment _TEXT para public use32 class=CODE
global _main
 ; .def _main;	.scl	2;	.type	32;	.endef
_main:	; basic label
LFB37:	; basic label
 ; .cfi_startproc
push 	ebp
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 5, -8
mov 	ebp,	esp
 ; .cfi_def_cfa_register 5
push 	ebx
and 	esp,	-16
sub 	esp,	80
 ; .cfi_offset 3, -12
call 	___main
mov 	DWORD [4+esp],	4
lea 	eax,	[32+esp]
mov 	DWORD [esp],	eax
call 	_fill
mov 	DWORD [4+esp],	8
mov 	DWORD [esp],	DWORD _table
call 	_sum
mov 	ebx,	eax
mov 	eax,	DWORD [8+ebp]
mov 	DWORD [esp],	eax
call 	_pick
lea 	edx,	[ebx+eax]
mov 	eax,	DWORD [_counter]
add 	eax,	edx
mov 	DWORD [_counter],	eax
mov 	eax,	DWORD [12+ebp]
mov 	eax,	DWORD [eax]
mov 	DWORD [4+esp],	eax
mov 	DWORD [esp],	DWORD _buffer
call 	_strcpy
fld 	DWORD [LC7]
fstp 	DWORD [8+esp]
fld 	QWORD [LC8]
fstp 	QWORD [esp]
call 	_scale
mov 	eax,	DWORD [8+ebp]
and 	eax,	3
mov 	edx,	DWORD [_names+eax*4]
mov 	eax,	DWORD [_counter]
fstp 	QWORD [12+esp]
mov 	DWORD [8+esp],	edx
mov 	DWORD [4+esp],	eax
mov 	DWORD [esp],	DWORD LC9
call 	_printf
mov 	eax,	DWORD [8+ebp]
mov 	DWORD [4+esp],	3
mov 	DWORD [esp],	eax
call 	_shifts
mov 	ebx,	eax
mov 	eax,	DWORD [8+ebp]
cdq
mov 	DWORD [8+esp],	-539222987
mov 	DWORD [12+esp],	2
mov 	DWORD [esp],	eax
mov 	DWORD [4+esp],	edx
call 	_mul64
mov 	DWORD [12+esp],	ebx
mov 	DWORD [4+esp],	eax
mov 	DWORD [8+esp],	edx
mov 	DWORD [esp],	DWORD LC10
call 	_printf
mov 	eax,	DWORD [_counter]
cmp 	eax,	100
setg 	al
movzx 	eax,	al
mov 	ebx,	DWORD [-4+ebp]
leave
 ; .cfi_restore 5
 ; .cfi_restore 3
 ; .cfi_def_cfa 4, 4
ret
 ; .cfi_endproc
LFE37:	; basic label
 ; .section .rdata,"dr"

align 256
LC5:	; basic label
dd  0
dd  1073217536

align 16
LC7:	; basic label
dd  1056964608

align 256
LC8:	; basic label
dd  0
dd  1073741824
 ; .ident "GCC: (GNU) 12-win32"
 ; .def ___mingw_vfprintf;	.scl	2;	.type	32;	.endef
 ; .def _strcpy;	.scl	2;	.type	32;	.endef
 

@@@@ messages
WARNING: 2 lines that define data or symbols were kept as comments (.space 2): the converted program lacks them; -f elf32 converts them

@@@@ console

@@@@ status 0
