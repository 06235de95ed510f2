4	.file	"x.cpp"
	.text
	.align 2
	.p2align 4
	.type	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, @function
_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0:
.LFB1723:
	.cfi_startproc
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	subl	%edx, %ecx
	movl	%edx, %ebp
	pushl	%edi
	.cfi_def_cfa_offset 12
	.cfi_offset 7, -12
	movl	%eax, %edi
	pushl	%esi
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movl	%ecx, %esi
	pushl	%ebx
	.cfi_def_cfa_offset 20
	.cfi_offset 3, -20
	call	__x86.get_pc_thunk.bx
	addl	$_GLOBAL_OFFSET_TABLE_, %ebx
	subl	$28, %esp
	.cfi_def_cfa_offset 48
	movl	%ecx, 12(%esp)
	cmpl	$15, %ecx
	ja	.L12
	movl	(%eax), %eax
	cmpl	$1, %ecx
	jne	.L4
	movzbl	(%edx), %edx
	movb	%dl, (%eax)
	movl	12(%esp), %esi
	movl	(%edi), %eax
	movl	%esi, 4(%edi)
	movb	$0, (%eax,%esi)
	addl	$28, %esp
	.cfi_remember_state
	.cfi_def_cfa_offset 20
	popl	%ebx
	.cfi_restore 3
	.cfi_def_cfa_offset 16
	popl	%esi
	.cfi_restore 6
	.cfi_def_cfa_offset 12
	popl	%edi
	.cfi_restore 7
	.cfi_def_cfa_offset 8
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa_offset 4
	ret
	.p2align 4,,10
	.p2align 3
.L4:
	.cfi_restore_state
	testl	%ecx, %ecx
	jne	.L3
	movl	%esi, 4(%edi)
	movb	$0, (%eax,%esi)
	addl	$28, %esp
	.cfi_remember_state
	.cfi_def_cfa_offset 20
	popl	%ebx
	.cfi_restore 3
	.cfi_def_cfa_offset 16
	popl	%esi
	.cfi_restore 6
	.cfi_def_cfa_offset 12
	popl	%edi
	.cfi_restore 7
	.cfi_def_cfa_offset 8
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa_offset 4
	ret
	.p2align 4,,10
	.p2align 3
.L12:
	.cfi_restore_state
	subl	$4, %esp
	.cfi_def_cfa_offset 52
	pushl	$0
	.cfi_def_cfa_offset 56
	leal	20(%esp), %eax
	pushl	%eax
	.cfi_def_cfa_offset 60
	pushl	%edi
	.cfi_def_cfa_offset 64
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERjj@PLT
	movl	28(%esp), %edx
	addl	$16, %esp
	.cfi_def_cfa_offset 48
	movl	%eax, (%edi)
	movl	%edx, 8(%edi)
.L3:
	subl	$4, %esp
	.cfi_def_cfa_offset 52
	pushl	%esi
	.cfi_def_cfa_offset 56
	pushl	%ebp
	.cfi_def_cfa_offset 60
	pushl	%eax
	.cfi_def_cfa_offset 64
	call	memcpy@PLT
	movl	28(%esp), %esi
	movl	(%edi), %eax
	addl	$16, %esp
	.cfi_def_cfa_offset 48
	movl	%esi, 4(%edi)
	movb	$0, (%eax,%esi)
	addl	$28, %esp
	.cfi_def_cfa_offset 20
	popl	%ebx
	.cfi_restore 3
	.cfi_def_cfa_offset 16
	popl	%esi
	.cfi_restore 6
	.cfi_def_cfa_offset 12
	popl	%edi
	.cfi_restore 7
	.cfi_def_cfa_offset 8
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa_offset 4
	ret
	.cfi_endproc
.LFE1723:
	.size	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, .-_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
	.section	.rodata._ZN1RD2Ev.str1.1,"aMS",@progbits,1
.LC0:
	.string	"dtor %s\n"
	.section	.text._ZN1RD2Ev,"axG",@progbits,_ZN1RD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN1RD2Ev
	.type	_ZN1RD2Ev, @function
_ZN1RD2Ev:
.LFB1218:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA1218
	pushl	%esi
	.cfi_def_cfa_offset 8
	.cfi_offset 6, -8
	pushl	%ebx
	.cfi_def_cfa_offset 12
	.cfi_offset 3, -12
	call	__x86.get_pc_thunk.bx
	addl	$_GLOBAL_OFFSET_TABLE_, %ebx
	subl	$12, %esp
	.cfi_def_cfa_offset 24
	movl	24(%esp), %esi
	pushl	(%esi)
	.cfi_def_cfa_offset 28
	leal	.LC0@GOTOFF(%ebx), %eax
	pushl	%eax
	.cfi_def_cfa_offset 32
	call	printf@PLT
	movl	(%esi), %eax
	leal	8(%esi), %edx
	addl	$16, %esp
	.cfi_def_cfa_offset 16
	cmpl	%edx, %eax
	je	.L13
	movl	8(%esi), %edx
	subl	$8, %esp
	.cfi_def_cfa_offset 24
	addl	$1, %edx
	pushl	%edx
	.cfi_def_cfa_offset 28
	pushl	%eax
	.cfi_def_cfa_offset 32
	call	_ZdlPvj@PLT
	addl	$16, %esp
	.cfi_def_cfa_offset 16
.L13:
	addl	$4, %esp
	.cfi_def_cfa_offset 12
	popl	%ebx
	.cfi_restore 3
	.cfi_def_cfa_offset 8
	popl	%esi
	.cfi_restore 6
	.cfi_def_cfa_offset 4
	ret
	.cfi_endproc
.LFE1218:
	.globl	__gxx_personality_v0
	.section	.gcc_except_table._ZN1RD2Ev,"aG",@progbits,_ZN1RD5Ev,comdat
.LLSDA1218:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE1218-.LLSDACSB1218
.LLSDACSB1218:
.LLSDACSE1218:
	.section	.text._ZN1RD2Ev,"axG",@progbits,_ZN1RD5Ev,comdat
	.size	_ZN1RD2Ev, .-_ZN1RD2Ev
	.weak	_ZN1RD1Ev
	.set	_ZN1RD1Ev,_ZN1RD2Ev
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC1:
	.string	"t"
.LC2:
	.string	"big"
	.section	.text.unlikely,"ax",@progbits
.LCOLDB3:
	.text
.LHOTB3:
	.p2align 4
	.globl	_Z7throweri
	.type	_Z7throweri, @function
_Z7throweri:
.LFB1220:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA1220
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	pushl	%edi
	pushl	%esi
	leal	-40(%ebp), %eax
	.cfi_offset 7, -12
	.cfi_offset 6, -16
	leal	-48(%ebp), %edi
	call	__x86.get_pc_thunk.si
	addl	$_GLOBAL_OFFSET_TABLE_, %esi
	pushl	%ebx
	subl	$60, %esp
	.cfi_offset 3, -20
	movl	8(%ebp), %ebx
	movl	%eax, -60(%ebp)
	movl	%eax, -48(%ebp)
	movl	%edi, %eax
	leal	1+.LC1@GOTOFF(%esi), %ecx
	leal	.LC1@GOTOFF(%esi), %edx
.LEHB0:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE0:
	cmpl	$2, %ebx
	jg	.L23
	subl	$8, %esp
	leal	.LC0@GOTOFF(%esi), %eax
	pushl	-48(%ebp)
	leal	(%ebx,%ebx), %edi
	pushl	%eax
	movl	%esi, %ebx
	call	printf@PLT
	movl	-48(%ebp), %eax
	movl	-60(%ebp), %ecx
	addl	$16, %esp
	cmpl	%ecx, %eax
	je	.L16
	movl	-40(%ebp), %edx
	subl	$8, %esp
	addl	$1, %edx
	pushl	%edx
	pushl	%eax
	call	_ZdlPvj@PLT
	addl	$16, %esp
.L16:
	leal	-12(%ebp), %esp
	movl	%edi, %eax
	popl	%ebx
	.cfi_restore 3
	popl	%esi
	.cfi_restore 6
	popl	%edi
	.cfi_restore 7
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
	.section	.gcc_except_table,"a",@progbits
.LLSDA1220:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE1220-.LLSDACSB1220
.LLSDACSB1220:
	.uleb128 .LEHB0-.LFB1220
	.uleb128 .LEHE0-.LEHB0
	.uleb128 0
	.uleb128 0
.LLSDACSE1220:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC1220
	.type	_Z7throweri.cold, @function
_Z7throweri.cold:
.LFSB1220:
.L23:
	.cfi_def_cfa 5, 8
	.cfi_offset 3, -20
	.cfi_offset 5, -8
	.cfi_offset 6, -16
	.cfi_offset 7, -12
	subl	$12, %esp
	movl	%esi, %ebx
	pushl	$8
	call	__cxa_allocate_exception@PLT
	movl	%eax, -60(%ebp)
	movl	%eax, %ebx
	popl	%eax
	leal	.LC2@GOTOFF(%esi), %eax
	popl	%edx
	pushl	%eax
	pushl	%ebx
	movl	%esi, %ebx
.LEHB1:
	.cfi_escape 0x2e,0x10
	call	_ZNSt13runtime_errorC1EPKc@PLT
.LEHE1:
	addl	$12, %esp
	pushl	_ZNSt13runtime_errorD1Ev@GOT(%esi)
	pushl	_ZTISt13runtime_error@GOT(%esi)
	pushl	-60(%ebp)
.LEHB2:
	call	__cxa_throw@PLT
.LEHE2:
.L21:
	subl	$12, %esp
	movl	%eax, -64(%ebp)
	movl	%esi, %ebx
	pushl	-60(%ebp)
	call	__cxa_free_exception@PLT
	movl	-64(%ebp), %ebx
	addl	$16, %esp
.L20:
	subl	$12, %esp
	pushl	%edi
	call	_ZN1RD1Ev
	movl	%ebx, (%esp)
	movl	%esi, %ebx
.LEHB3:
	call	_Unwind_Resume@PLT
.LEHE3:
.L22:
	movl	%eax, %ebx
	jmp	.L20
	.cfi_endproc
.LFE1220:
	.section	.gcc_except_table
.LLSDAC1220:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC1220-.LLSDACSBC1220
.LLSDACSBC1220:
	.uleb128 .LEHB1-.LCOLDB3
	.uleb128 .LEHE1-.LEHB1
	.uleb128 .L21-.LCOLDB3
	.uleb128 0
	.uleb128 .LEHB2-.LCOLDB3
	.uleb128 .LEHE2-.LEHB2
	.uleb128 .L22-.LCOLDB3
	.uleb128 0
	.uleb128 .LEHB3-.LCOLDB3
	.uleb128 .LEHE3-.LEHB3
	.uleb128 0
	.uleb128 0
.LLSDACSEC1220:
	.section	.text.unlikely
	.text
	.size	_Z7throweri, .-_Z7throweri
	.section	.text.unlikely
	.size	_Z7throweri.cold, .-_Z7throweri.cold
.LCOLDE3:
	.text
.LHOTE3:
	.section	.rodata.str1.1
.LC4:
	.string	"m"
	.section	.text.unlikely
.LCOLDB5:
	.text
.LHOTB5:
	.p2align 4
	.globl	_Z6middlei
	.type	_Z6middlei, @function
_Z6middlei:
.LFB1221:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA1221
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset 5, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register 5
	pushl	%edi
	pushl	%esi
	leal	-40(%ebp), %eax
	.cfi_offset 7, -12
	.cfi_offset 6, -16
	leal	-48(%ebp), %edi
	call	__x86.get_pc_thunk.si
	addl	$_GLOBAL_OFFSET_TABLE_, %esi
	pushl	%ebx
	subl	$60, %esp
	.cfi_offset 3, -20
	movl	%eax, -60(%ebp)
	movl	%eax, -48(%ebp)
	movl	%edi, %eax
	leal	1+.LC4@GOTOFF(%esi), %ecx
	leal	.LC4@GOTOFF(%esi), %edx
.LEHB4:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE4:
	subl	$12, %esp
	pushl	8(%ebp)
.LEHB5:
	.cfi_escape 0x2e,0x10
	call	_Z7throweri
.LEHE5:
	movl	%eax, %edi
	addl	$16, %esp
.L29:
	subl	$8, %esp
	leal	.LC0@GOTOFF(%esi), %eax
	pushl	-48(%ebp)
	movl	%esi, %ebx
	pushl	%eax
	call	printf@PLT
	movl	-48(%ebp), %eax
	movl	-60(%ebp), %ebx
	addl	$16, %esp
	cmpl	%ebx, %eax
	je	.L25
	movl	-40(%ebp), %ecx
	subl	$8, %esp
	movl	%esi, %ebx
	leal	1(%ecx), %edx
	pushl	%edx
	pushl	%eax
	call	_ZdlPvj@PLT
	addl	$16, %esp
.L25:
	leal	-12(%ebp), %esp
	movl	%edi, %eax
	popl	%ebx
	.cfi_remember_state
	.cfi_restore 3
	popl	%esi
	.cfi_restore 6
	popl	%edi
	.cfi_restore 7
	popl	%ebp
	.cfi_restore 5
	.cfi_def_cfa 4, 4
	ret
.L30:
	.cfi_restore_state
	movl	%eax, %ebx
	movl	%edx, %eax
	jmp	.L27
	.section	.gcc_except_table
	.align 4
.LLSDA1221:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATT1221-.LLSDATTD1221
.LLSDATTD1221:
	.byte	0x1
	.uleb128 .LLSDACSE1221-.LLSDACSB1221
.LLSDACSB1221:
	.uleb128 .LEHB4-.LFB1221
	.uleb128 .LEHE4-.LEHB4
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB5-.LFB1221
	.uleb128 .LEHE5-.LEHB5
	.uleb128 .L30-.LFB1221
	.uleb128 0x3
.LLSDACSE1221:
	.byte	0
	.byte	0
	.byte	0x1
	.byte	0x7d
	.align 4
	.long	DW.ref._ZTISt11logic_error-.
.LLSDATT1221:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC1221
	.type	_Z6middlei.cold, @function
_Z6middlei.cold:
.LFSB1221:
.L27:
	.cfi_def_cfa 5, 8
	.cfi_offset 3, -20
	.cfi_offset 5, -8
	.cfi_offset 6, -16
	.cfi_offset 7, -12
	subl	$1, %eax
	jne	.L32
	subl	$12, %esp
	orl	$-1, %edi
	pushl	%ebx
	movl	%esi, %ebx
	call	__cxa_begin_catch@PLT
	call	__cxa_end_catch@PLT
	addl	$16, %esp
	jmp	.L29
.L32:
	subl	$12, %esp
	pushl	%edi
	call	_ZN1RD1Ev
	movl	%ebx, (%esp)
	movl	%esi, %ebx
.LEHB6:
	call	_Unwind_Resume@PLT
.LEHE6:
	.cfi_endproc
.LFE1221:
	.section	.gcc_except_table
	.align 4
.LLSDAC1221:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATTC1221-.LLSDATTDC1221
.LLSDATTDC1221:
	.byte	0x1
	.uleb128 .LLSDACSEC1221-.LLSDACSBC1221
.LLSDACSBC1221:
	.uleb128 .LEHB6-.LCOLDB5
	.uleb128 .LEHE6-.LEHB6
	.uleb128 0
	.uleb128 0
.LLSDACSEC1221:
	.byte	0
	.byte	0
	.byte	0x1
	.byte	0x7d
	.align 4
	.long	DW.ref._ZTISt11logic_error-.
.LLSDATTC1221:
	.section	.text.unlikely
	.text
	.size	_Z6middlei, .-_Z6middlei
	.section	.text.unlikely
	.size	_Z6middlei.cold, .-_Z6middlei.cold
.LCOLDE5:
	.text
.LHOTE5:
	.section	.rodata.str1.1
.LC6:
	.string	"caught %s\n"
	.section	.text.unlikely
.LCOLDB7:
	.section	.text.startup,"ax",@progbits
.LHOTB7:
	.p2align 4
	.globl	main
	.type	main, @function
main:
.LFB1222:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA1222
	leal	4(%esp), %ecx
	.cfi_def_cfa 1, 0
	andl	$-16, %esp
	pushl	-4(%ecx)
	pushl	%ebp
	movl	%esp, %ebp
	.cfi_escape 0x10,0x5,0x2,0x75,0
	pushl	%edi
	pushl	%esi
	.cfi_escape 0x10,0x7,0x2,0x75,0x7c
	.cfi_escape 0x10,0x6,0x2,0x75,0x78
	call	__x86.get_pc_thunk.si
	addl	$_GLOBAL_OFFSET_TABLE_, %esi
	pushl	%ebx
	pushl	%ecx
	.cfi_escape 0xf,0x3,0x75,0x70,0x6
	.cfi_escape 0x10,0x3,0x2,0x75,0x74
	subl	$20, %esp
	movl	(%ecx), %ebx
	pushl	%ebx
.LEHB7:
	.cfi_escape 0x2e,0x10
	call	_Z6middlei
	addl	$5, %ebx
	movl	%ebx, (%esp)
	call	_Z6middlei
.LEHE7:
	addl	$16, %esp
.L40:
	leal	-16(%ebp), %esp
	xorl	%eax, %eax
	popl	%ecx
	.cfi_remember_state
	.cfi_restore 1
	.cfi_def_cfa 1, 0
	popl	%ebx
	.cfi_restore 3
	popl	%esi
	.cfi_restore 6
	popl	%edi
	.cfi_restore 7
	popl	%ebp
	.cfi_restore 5
	leal	-4(%ecx), %esp
	.cfi_def_cfa 4, 4
	ret
.L38:
	.cfi_restore_state
	jmp	.L34
	.section	.gcc_except_table
	.align 4
.LLSDA1222:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATT1222-.LLSDATTD1222
.LLSDATTD1222:
	.byte	0x1
	.uleb128 .LLSDACSE1222-.LLSDACSB1222
.LLSDACSB1222:
	.uleb128 .LEHB7-.LFB1222
	.uleb128 .LEHE7-.LEHB7
	.uleb128 .L38-.LFB1222
	.uleb128 0x1
.LLSDACSE1222:
	.byte	0x1
	.byte	0
	.align 4
	.long	DW.ref._ZTISt9exception-.
.LLSDATT1222:
	.section	.text.startup
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC1222
	.type	main.cold, @function
main.cold:
.LFSB1222:
.L34:
	.cfi_escape 0xf,0x3,0x75,0x70,0x6
	.cfi_escape 0x10,0x3,0x2,0x75,0x74
	.cfi_escape 0x10,0x5,0x2,0x75,0
	.cfi_escape 0x10,0x6,0x2,0x75,0x78
	.cfi_escape 0x10,0x7,0x2,0x75,0x7c
	subl	$1, %edx
	jne	.L42
	subl	$12, %esp
	movl	%esi, %ebx
	pushl	%eax
	call	__cxa_begin_catch@PLT
	movl	(%eax), %edx
	movl	%eax, (%esp)
	call	*8(%edx)
	popl	%edx
	popl	%ecx
	pushl	%eax
	leal	.LC6@GOTOFF(%esi), %eax
	pushl	%eax
.LEHB8:
	.cfi_escape 0x2e,0x10
	call	printf@PLT
.LEHE8:
	addl	$16, %esp
	call	__cxa_end_catch@PLT
	jmp	.L40
.L42:
	subl	$12, %esp
	movl	%esi, %ebx
	pushl	%eax
.LEHB9:
	call	_Unwind_Resume@PLT
.L39:
	movl	%esi, %ebx
	movl	%eax, %edi
	call	__cxa_end_catch@PLT
	subl	$12, %esp
	pushl	%edi
	call	_Unwind_Resume@PLT
.LEHE9:
	.cfi_endproc
.LFE1222:
	.section	.gcc_except_table
	.align 4
.LLSDAC1222:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATTC1222-.LLSDATTDC1222
.LLSDATTDC1222:
	.byte	0x1
	.uleb128 .LLSDACSEC1222-.LLSDACSBC1222
.LLSDACSBC1222:
	.uleb128 .LEHB8-.LCOLDB7
	.uleb128 .LEHE8-.LEHB8
	.uleb128 .L39-.LCOLDB7
	.uleb128 0
	.uleb128 .LEHB9-.LCOLDB7
	.uleb128 .LEHE9-.LEHB9
	.uleb128 0
	.uleb128 0
.LLSDACSEC1222:
	.byte	0x1
	.byte	0
	.align 4
	.long	DW.ref._ZTISt9exception-.
.LLSDATTC1222:
	.section	.text.unlikely
	.section	.text.startup
	.size	main, .-main
	.section	.text.unlikely
	.size	main.cold, .-main.cold
.LCOLDE7:
	.section	.text.startup
.LHOTE7:
	.section	.text.__x86.get_pc_thunk.bx,"axG",@progbits,__x86.get_pc_thunk.bx,comdat
	.globl	__x86.get_pc_thunk.bx
	.hidden	__x86.get_pc_thunk.bx
	.type	__x86.get_pc_thunk.bx, @function
__x86.get_pc_thunk.bx:
.LFB1725:
	.cfi_startproc
	movl	(%esp), %ebx
	ret
	.cfi_endproc
.LFE1725:
	.section	.text.__x86.get_pc_thunk.si,"axG",@progbits,__x86.get_pc_thunk.si,comdat
	.globl	__x86.get_pc_thunk.si
	.hidden	__x86.get_pc_thunk.si
	.type	__x86.get_pc_thunk.si, @function
__x86.get_pc_thunk.si:
.LFB1726:
	.cfi_startproc
	movl	(%esp), %esi
	ret
	.cfi_endproc
.LFE1726:
	.hidden	DW.ref._ZTISt11logic_error
	.weak	DW.ref._ZTISt11logic_error
	.section	.data.rel.local.DW.ref._ZTISt11logic_error,"awG",@progbits,DW.ref._ZTISt11logic_error,comdat
	.align 4
	.type	DW.ref._ZTISt11logic_error, @object
	.size	DW.ref._ZTISt11logic_error, 4
DW.ref._ZTISt11logic_error:
	.long	_ZTISt11logic_error
	.hidden	DW.ref._ZTISt9exception
	.weak	DW.ref._ZTISt9exception
	.section	.data.rel.local.DW.ref._ZTISt9exception,"awG",@progbits,DW.ref._ZTISt9exception,comdat
	.align 4
	.type	DW.ref._ZTISt9exception, @object
	.size	DW.ref._ZTISt9exception, 4
DW.ref._ZTISt9exception:
	.long	_ZTISt9exception
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 4
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 4
DW.ref.__gxx_personality_v0:
	.long	__gxx_personality_v0
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
