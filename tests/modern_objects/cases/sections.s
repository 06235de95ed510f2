	.text
	.globl f
	.type f,@function
f:	ret
	.size f,.-f
	.hidden h
	.globl h
	.type h,@function
	.p2align 4
h:	nop
	nop
	.size h,.-h
	.weak wx
	.long wx
	.section .rodata
	.align 4
r:	.long 3
	.section .rodata.str1.1,"aMS",@progbits,1
	.string "abc"
	.section .note.GNU-stack,"",@progbits
	.section .init_array,"aw"
	.align 4
	.long f
	.section .tdata,"awT",@progbits
t:	.long 5
	.section .tbss,"awT",@nobits
	.align 4
tb:	.zero 4
	.bss
	.align 32
b:	.zero 3
	.set alias, f
	.globl alias
	.comm c,8,4
	.local lc
	.comm lc,12,8
	.lcomm lcc,5
	.section .text.startup,"ax",@progbits
	.section	.text.__x86.get_pc_thunk.bx,"axG",@progbits,__x86.get_pc_thunk.bx,comdat
	.globl	__x86.get_pc_thunk.bx
	.hidden	__x86.get_pc_thunk.bx
	.type	__x86.get_pc_thunk.bx, @function
__x86.get_pc_thunk.bx:
	movl	(%esp), %ebx
	ret
	.section .data.rel.ro.local,"aw"
	.section .data.rel.local,"aw"
	.section .ctors,"aw",@progbits
	.section .note.foo,"a",@note
	.protected pp
	.internal ii
	.globl pp
	.globl ii
pp: ii:
	.section .tdata.x,"awT",@progbits
	.section .eh_frame,"a",@progbits
	.section .preinit_array,"aw",@preinit_array
	.section .fini_array,"aw"
	.section .init_array.00099,"aw"
	.section .data.rel.ro,"aw"
