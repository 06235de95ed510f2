 ; .file "sample.c"
segment _TEXT para public use32 class=CODE
 ; .p2align 4
 ; .def _printf;	.scl	3;	.type	32;	.endef
_printf:	; basic label
LFB8:	; basic label
 ; .cfi_startproc
push 	ebx
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 3, -8
sub 	esp,	24
 ; .cfi_def_cfa_offset 32
mov 	DWORD [esp],	1
lea 	ebx,	[36+esp]
call 	DWORD [__imp____acrt_iob_func]
mov 	edx,	DWORD [32+esp]
mov 	DWORD [8+esp],	ebx
mov 	DWORD [esp],	eax
mov 	DWORD [4+esp],	edx
call 	___mingw_vfprintf
add 	esp,	24
 ; .cfi_def_cfa_offset 8
pop 	ebx
 ; .cfi_restore 3
 ; .cfi_def_cfa_offset 4
ret
 ; .cfi_endproc
LFE8:	; basic label
 ; .p2align 4
global _scale
 ; .def _scale;	.scl	2;	.type	32;	.endef
_scale:	; basic label
LFB33:	; basic label
 ; .cfi_startproc
fld 	DWORD [12+esp]
fmul 	QWORD [4+esp]
fadd 	DWORD [LC0]
ret
 ; .cfi_endproc
LFE33:	; basic label
 ; .p2align 4
global _mul64
 ; .def _mul64;	.scl	2;	.type	32;	.endef
_mul64:	; basic label
LFB34:	; basic label
 ; .cfi_startproc
push 	ebp
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 5, -8
push 	edi
 ; .cfi_def_cfa_offset 12
 ; .cfi_offset 7, -12
push 	esi
 ; .cfi_def_cfa_offset 16
 ; .cfi_offset 6, -16
push 	ebx
 ; .cfi_def_cfa_offset 20
 ; .cfi_offset 3, -20
mov 	ebx,	DWORD [28+esp]
mov 	eax,	DWORD [24+esp]
mov 	ecx,	DWORD [20+esp]
mov 	edx,	DWORD [32+esp]
imul 	eax,	ebx
imul 	edx,	ecx
mov 	esi,	eax
mov 	eax,	ebx
add 	esi,	edx
mul 	ecx
mov 	ebx,	edx
mov 	ecx,	eax
add 	ebx,	esi
mov 	esi,	eax
mov 	edx,	ebx
mov 	edi,	ebx
and 	esi,	1073741823
shrd 	eax,	edx,	30
sar 	edi,	31
and 	eax,	1073741823
mov 	ebp,	edi
and 	edi,	-6
add 	esi,	eax
mov 	eax,	ebx
and 	ebp,	11
shr 	eax,	28
add 	esi,	eax
mov 	eax,	613566757
add 	esi,	ebp
mul 	esi
mov 	eax,	esi
sub 	eax,	edx
shr 	eax,	1
add 	edx,	eax
shr 	edx,	2
lea 	eax,	[0+edx*8]
sub 	eax,	edx
mov 	edx,	ebx
pop 	ebx
 ; .cfi_restore 3
 ; .cfi_def_cfa_offset 16
sub 	esi,	eax
mov 	eax,	ecx
add 	esi,	edi
mov 	edi,	esi
sar 	edi,	31
sub 	eax,	esi
pop 	esi
 ; .cfi_restore 6
 ; .cfi_def_cfa_offset 12
sbb 	edx,	edi
mov 	edi,	-1227133513
imul 	ecx,	edx,	-1227133513
imul 	edx,	eax,	1840700269
add 	ecx,	edx
mul 	edi
pop 	edi
 ; .cfi_restore 7
 ; .cfi_def_cfa_offset 8
pop 	ebp
 ; .cfi_restore 5
 ; .cfi_def_cfa_offset 4
add 	edx,	ecx
ret
 ; .cfi_endproc
LFE34:	; basic label
 ; .p2align 4
global _sum
 ; .def _sum;	.scl	2;	.type	32;	.endef
_sum:	; basic label
LFB35:	; basic label
 ; .cfi_startproc
push 	ebx
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 3, -8
mov 	edx,	DWORD [12+esp]
test 	edx,	edx
jle 	L10
mov 	eax,	DWORD [8+esp]
lea 	ebx,	[eax+edx*4]
xor 	edx,	edx
 ; .p2align 4,,10
 ; .p2align 3
L9:	; basic label
mov 	ecx,	DWORD [eax]
add 	eax,	4
lea 	edx,	[edx+ecx*4]
cmp 	eax,	ebx
jne 	L9
mov 	eax,	edx
pop 	ebx
 ; .cfi_remember_state
 ; .cfi_restore 3
 ; .cfi_def_cfa_offset 4
ret
 ; .p2align 4,,10
 ; .p2align 3
L10:	; basic label
 ; .cfi_restore_state
xor 	edx,	edx
pop 	ebx
 ; .cfi_restore 3
 ; .cfi_def_cfa_offset 4
mov 	eax,	edx
ret
 ; .cfi_endproc
LFE35:	; basic label
 ; .p2align 4
global _pick
 ; .def _pick;	.scl	2;	.type	32;	.endef
_pick:	; basic label
LFB36:	; basic label
 ; .cfi_startproc
mov 	edx,	DWORD [4+esp]
mov 	eax,	-1
cmp 	edx,	5
ja 	L13
mov 	eax,	DWORD [_CSWTCH_15+edx*4]
L13:	; basic label
ret
 ; .cfi_endproc
LFE36:	; basic label
 ; .p2align 4
global _fill
 ; .def _fill;	.scl	2;	.type	32;	.endef
_fill:	; basic label
LFB37:	; basic label
 ; .cfi_startproc
push 	ebx
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 3, -8
mov 	ebx,	DWORD [12+esp]
test 	ebx,	ebx
jle 	L16
mov 	edx,	DWORD [8+esp]
xor 	eax,	eax
 ; .p2align 4,,10
 ; .p2align 3
L18:	; basic label
mov 	ecx,	eax
mov 	DWORD [edx],	eax
add 	edx,	12
neg 	ecx
mov 	WORD [-4+edx],	ax
mov 	DWORD [-8+edx],	ecx
mov 	ecx,	eax
add 	eax,	1
and 	ecx,	127
mov 	BYTE [-2+edx],	cl
cmp 	ebx,	eax
jne 	L18
L16:	; basic label
pop 	ebx
 ; .cfi_restore 3
 ; .cfi_def_cfa_offset 4
ret
 ; .cfi_endproc
LFE37:	; basic label
 ; .p2align 4
global _shifts
 ; .def _shifts;	.scl	2;	.type	32;	.endef
_shifts:	; basic label
LFB38:	; basic label
 ; .cfi_startproc
push 	ebx
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 3, -8
mov 	edx,	DWORD [8+esp]
mov 	ecx,	32
mov 	ebx,	DWORD [12+esp]
mov 	eax,	edx
sub 	ecx,	ebx
shr 	eax,	cl
mov 	ecx,	ebx
pop 	ebx
 ; .cfi_restore 3
 ; .cfi_def_cfa_offset 4
xor 	eax,	-559038737
sal 	edx,	cl
or 	eax,	edx
ret
 ; .cfi_endproc
LFE38:	; basic label
 ; .def ___main;	.scl	2;	.type	32;	.endef
 ; .section .rdata,"dr"
LC3:	; basic label
db "Hello, world! %d %s %f", 0Dh, 0Ah, "", 0, ""
LC4:	; basic label
db "%lld %u", 0Dh, 0Ah, "", 0, ""
 ; .section .text.startup,"x"
 ; .p2align 4
global _main
 ; .def _main;	.scl	2;	.type	32;	.endef
_main:	; basic label
LFB39:	; basic label
 ; .cfi_startproc
push 	ebp
 ; .cfi_def_cfa_offset 8
 ; .cfi_offset 5, -8
mov 	ebp,	esp
 ; .cfi_def_cfa_register 5
push 	edi
push 	esi
push 	ebx
and 	esp,	-16
sub 	esp,	96
 ; .cfi_offset 7, -12
 ; .cfi_offset 6, -16
 ; .cfi_offset 3, -20
mov 	ebx,	DWORD [8+ebp]
call 	___main
lea 	eax,	[48+esp]
mov 	DWORD [4+esp],	4
mov 	DWORD [esp],	eax
call 	_fill
xor 	edx,	edx
xor 	eax,	eax
 ; .p2align 4,,10
 ; .p2align 3
L24:	; basic label
mov 	ecx,	DWORD [_table+eax*4]
add 	eax,	1
lea 	edx,	[edx+ecx*4]
cmp 	eax,	8
jne 	L24
mov 	esi,	-1
cmp 	ebx,	5
ja 	L25
mov 	esi,	DWORD [_CSWTCH_15+ebx*4]
L25:	; basic label
mov 	eax,	DWORD [12+ebp]
add 	esi,	edx
add 	esi,	DWORD [_counter]
mov 	DWORD [_counter],	esi
mov 	eax,	DWORD [eax]
mov 	DWORD [esp],	DWORD _buffer
mov 	DWORD [4+esp],	eax
call 	_strcpy
fld 	DWORD [LC2]
mov 	eax,	ebx
and 	eax,	3
fstp 	QWORD [12+esp]
mov 	eax,	DWORD [_names+eax*4]
mov 	DWORD [4+esp],	esi
mov 	DWORD [8+esp],	eax
mov 	DWORD [esp],	DWORD LC3
call 	_printf
mov 	eax,	ebx
lea 	edx,	[0+ebx*8]
mov 	DWORD [esp],	DWORD LC4
shr 	eax,	29
xor 	eax,	-559038737
or 	eax,	edx
mov 	DWORD [12+esp],	eax
mov 	eax,	ebx
cdq
imul 	eax,	edx,	-539222987
lea 	esi,	[eax+ebx*2]
mov 	eax,	-539222987
mul 	ebx
mov 	ebx,	edx
mov 	ecx,	eax
add 	ebx,	esi
mov 	edi,	ecx
mov 	esi,	ebx
mov 	edx,	ebx
and 	edi,	1073741823
sar 	esi,	31
mov 	eax,	esi
and 	esi,	-6
and 	eax,	11
mov 	DWORD [44+esp],	eax
mov 	eax,	ecx
shrd 	eax,	edx,	30
mov 	edx,	ebx
and 	eax,	1073741823
shr 	edx,	28
add 	edi,	eax
mov 	eax,	DWORD [44+esp]
add 	edi,	edx
add 	edi,	eax
mov 	eax,	613566757
mul 	edi
mov 	eax,	edi
sub 	eax,	edx
shr 	eax,	1
add 	edx,	eax
shr 	edx,	2
lea 	eax,	[0+edx*8]
sub 	eax,	edx
mov 	edx,	ebx
sub 	edi,	eax
mov 	eax,	ecx
add 	esi,	edi
mov 	edi,	esi
sar 	edi,	31
sub 	eax,	esi
sbb 	edx,	edi
mov 	edi,	-1227133513
imul 	ecx,	edx,	-1227133513
imul 	edx,	eax,	1840700269
add 	ecx,	edx
mul 	edi
add 	edx,	ecx
mov 	DWORD [4+esp],	eax
mov 	DWORD [8+esp],	edx
call 	_printf
xor 	eax,	eax
cmp 	DWORD [_counter],	100
setg 	al
lea 	esp,	[-12+ebp]
pop 	ebx
 ; .cfi_restore 3
pop 	esi
 ; .cfi_restore 6
pop 	edi
 ; .cfi_restore 7
pop 	ebp
 ; .cfi_restore 5
 ; .cfi_def_cfa 4, 4
ret
 ; .cfi_endproc
LFE39:	; basic label
 ; .section .rdata,"dr"

align 16
_CSWTCH_15:	; basic label
dd  10
dd  20
dd  33
dd  47
dd  51
dd  68
global _names
LC5:	; basic label
db "zero", 0, ""
LC6:	; basic label
db "one", 9, "tab", 0, ""
LC7:	; basic label
db "two", 0Dh, 0Ah, "", 0, ""
LC8:	; basic label
db "quote", 34, "s", 0, ""
LC9:	; basic label
db "back\slash", 0, ""
segment _DATA para public use32 align=4 class=DATA

align 16
_names:	; basic label
dd  LC5
dd  LC6
dd  LC7
dd  LC8
dd  LC9
global _buffer
segment _BSS para public use32 align=4 class=BSS
 ; .align 32
_buffer:	; basic label
 ; .space 256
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
global _counter
segment _BSS para public use32 align=4 class=BSS

align 16
_counter:	; basic label
 ; .space 4
 ; .section .rdata,"dr"

align 16
LC0:	; basic label
dd  1069547520

align 16
LC2:	; basic label
dd  1075838976
 ; .ident "GCC: (GNU) 12-win32"
 ; .def ___mingw_vfprintf;	.scl	2;	.type	32;	.endef
 ; .def _strcpy;	.scl	2;	.type	32;	.endef
 

@@@@ messages
WARNING: 2 lines that define data or symbols were kept as comments (.space 2): the converted program lacks them; -f elf32 converts them

@@@@ console

@@@@ status 0
