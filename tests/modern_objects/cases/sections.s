# Section attributes as readelf -S shows them, and the section stack.
	.text
	ret
	.section .rodata
	.byte 1
	.section .rodata.str1.1,"aMS",@progbits,1
	.string "abc"
	.section .rodata.cst8,"aM",@progbits,8
	.p2align 3
	.long 0, 1
	.section .note.GNU-stack,"",@progbits
	.section .init_array,"aw"
	.align 4
	.long 0
	.section .fini_array,"aw"
	.section .preinit_array,"aw",@preinit_array
	.section .init_array.00099,"aw"
	.section .tdata,"awT",@progbits
	.long 5
	.section .tbss,"awT",@nobits
	.zero 4
	.section .text.startup,"ax",@progbits
	ret
	.section .text.unlikely
	ret
	.section .data.rel.ro.local,"aw"
	.section .data.rel.local,"aw"
	.section .data.rel.ro,"aw"
	.section .ctors,"aw",@progbits
	.section .note.foo,"a",@note
	.section .eh_frame,"a",@progbits
	.section .gcc_except_table,"a",@progbits
	.section .comment
	.section "quoted.name","aw"
	.pushsection .data
	.byte 2
	.pushsection .bss
	.zero 8
	.popsection
	.byte 3
	.popsection
	.long 9
	.data
	.byte 4
	.text
	nop
	.previous
	.byte 5
	.previous
	nop
	.section	.text.__x86.get_pc_thunk.bx,"axG",@progbits,__x86.get_pc_thunk.bx,comdat
	.globl	__x86.get_pc_thunk.bx
	.hidden	__x86.get_pc_thunk.bx
	.type	__x86.get_pc_thunk.bx, @function
__x86.get_pc_thunk.bx:
	movl	(%esp), %ebx
	ret
