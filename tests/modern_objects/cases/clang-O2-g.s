# clang -m32 -O2 -g -S of a small program: debug sections, .addrsig, .cfi_*.
# differs: elf32 ^contents \.text at 0x[0-9a-f]+: gas 00 00 00 00  ||  the call to the weak weakfn: NASM resolves a call inside its section, gas leaves a relocation
# differs: elf32 ^relocations \.text\+0x[0-9a-f]+: gas \('R_386_PC32', '\.text', -4\) \| nasm None$  ||  the same call: gas R_386_PC32 against weakfn, NASM none
	.text
	.file	"prog.c"
	.file	0 "/tmp/h1a" "prog.c" md5 0xf897134bd22321a2d4c4c9fcda4f8af4
	.weak	weakfn                          # -- Begin function weakfn
	.p2align	4, 0x90
	.type	weakfn,@function
weakfn:                                 # @weakfn
.Lfunc_begin0:
	.loc	0 6 0                           # prog.c:6:0
	.cfi_startproc
# %bb.0:
	#DEBUG_VALUE: weakfn:x <- [DW_OP_plus_uconst 4] [$esp+0]
	movl	4(%esp), %eax
.Ltmp0:
	.loc	0 6 52 prologue_end             # prog.c:6:52
	addl	$1, %eax
	.loc	0 6 43 is_stmt 0                # prog.c:6:43
	retl
.Ltmp1:
.Lfunc_end0:
	.size	weakfn, .Lfunc_end0-weakfn
	.cfi_endproc
                                        # -- End function
	.hidden	hiddenfn                        # -- Begin function hiddenfn
	.globl	hiddenfn
	.p2align	4, 0x90
	.type	hiddenfn,@function
hiddenfn:                               # @hiddenfn
.Lfunc_begin1:
	.loc	0 7 0 is_stmt 1                 # prog.c:7:0
	.cfi_startproc
# %bb.0:
	#DEBUG_VALUE: hiddenfn:x <- [DW_OP_plus_uconst 4] [$esp+0]
	movl	4(%esp), %eax
.Ltmp2:
	.loc	0 7 70 prologue_end             # prog.c:7:70
	addl	%eax, %eax
	.loc	0 7 61 is_stmt 0                # prog.c:7:61
	retl
.Ltmp3:
.Lfunc_end1:
	.size	hiddenfn, .Lfunc_end1-hiddenfn
	.cfi_endproc
                                        # -- End function
	.globl	mul                             # -- Begin function mul
	.p2align	4, 0x90
	.type	mul,@function
mul:                                    # @mul
.Lfunc_begin2:
	.loc	0 9 0 is_stmt 1                 # prog.c:9:0
	.cfi_startproc
# %bb.0:
	pushl	%ebx
	.cfi_def_cfa_offset 8
	pushl	%esi
	.cfi_def_cfa_offset 12
	pushl	%eax
	.cfi_def_cfa_offset 16
	.cfi_offset %esi, -12
	.cfi_offset %ebx, -8
	movl	24(%esp), %ecx
	movl	16(%esp), %esi
.Ltmp4:
	.loc	0 9 52 prologue_end             # prog.c:9:52
	movl	%ecx, %eax
	mull	%esi
	calll	.L2$pb
	.cfi_adjust_cfa_offset 4
.L2$pb:
	popl	%ebx
	.cfi_adjust_cfa_offset -4
.Ltmp5:
	addl	$_GLOBAL_OFFSET_TABLE_+(.Ltmp5-.L2$pb), %ebx
.Ltmp6:
	#DEBUG_VALUE: mul:b <- [DW_OP_plus_uconst 24] [$esp+0]
	#DEBUG_VALUE: mul:a <- [DW_OP_plus_uconst 16] [$esp+0]
	imull	20(%esp), %ecx
	addl	%edx, %ecx
	imull	28(%esp), %esi
	addl	%ecx, %esi
	.loc	0 9 56 is_stmt 0                # prog.c:9:56
	pushl	$0
.Ltmp7:
	.cfi_adjust_cfa_offset 4
	pushl	$3
	.cfi_adjust_cfa_offset 4
	pushl	%esi
	.cfi_adjust_cfa_offset 4
	pushl	%eax
	.cfi_adjust_cfa_offset 4
	calll	__divdi3@PLT
.Ltmp8:
	addl	$20, %esp
	.cfi_adjust_cfa_offset -20
	.loc	0 9 43                          # prog.c:9:43
	popl	%esi
	.cfi_def_cfa_offset 8
	popl	%ebx
	.cfi_def_cfa_offset 4
	retl
.Ltmp9:
.Lfunc_end2:
	.size	mul, .Lfunc_end2-mul
	.cfi_endproc
                                        # -- End function
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function fd
.LCPI3_0:
	.long	0x3fc00000                      # float 1.5
.LCPI3_1:
	.long	0x3e800000                      # float 0.25
	.text
	.globl	fd
	.p2align	4, 0x90
	.type	fd,@function
fd:                                     # @fd
.Lfunc_begin3:
	.loc	0 10 0 is_stmt 1                # prog.c:10:0
	.cfi_startproc
# %bb.0:
	calll	.L3$pb
	.cfi_adjust_cfa_offset 4
.L3$pb:
	popl	%eax
	.cfi_adjust_cfa_offset -4
.Ltmp10:
	addl	$_GLOBAL_OFFSET_TABLE_+(.Ltmp10-.L3$pb), %eax
.Ltmp11:
	#DEBUG_VALUE: fd:x <- [DW_OP_plus_uconst 4] [$esp+0]
	fldl	4(%esp)
.Ltmp12:
	.loc	0 10 38 prologue_end            # prog.c:10:38
	fmuls	.LCPI3_0@GOTOFF(%eax)
	fadds	.LCPI3_1@GOTOFF(%eax)
	.loc	0 10 23 is_stmt 0               # prog.c:10:23
	retl
.Ltmp13:
.Lfunc_end3:
	.size	fd, .Lfunc_end3-fd
	.cfi_endproc
                                        # -- End function
	.globl	sw                              # -- Begin function sw
	.p2align	4, 0x90
	.type	sw,@function
sw:                                     # @sw
.Lfunc_begin4:
	.loc	0 12 0 is_stmt 1                # prog.c:12:0
	.cfi_startproc
# %bb.0:
	calll	.L4$pb
	.cfi_adjust_cfa_offset 4
.L4$pb:
	popl	%ecx
	.cfi_adjust_cfa_offset -4
.Ltmp14:
	addl	$_GLOBAL_OFFSET_TABLE_+(.Ltmp14-.L4$pb), %ecx
.Ltmp15:
	#DEBUG_VALUE: sw:x <- [DW_OP_plus_uconst 4] [$esp+0]
	movl	4(%esp), %edx
	movl	$-1, %eax
.Ltmp16:
	.loc	0 12 17 prologue_end            # prog.c:12:17
	cmpl	$5, %edx
	ja	.LBB4_2
.Ltmp17:
# %bb.1:
	#DEBUG_VALUE: sw:x <- [DW_OP_plus_uconst 4] [$esp+0]
	movl	.Lswitch.table.main@GOTOFF(%ecx,%edx,4), %eax
.Ltmp18:
.LBB4_2:
	#DEBUG_VALUE: sw:x <- [DW_OP_plus_uconst 4] [$esp+0]
	.loc	0 12 165 is_stmt 0              # prog.c:12:165
	retl
.Ltmp19:
.Lfunc_end4:
	.size	sw, .Lfunc_end4-sw
	.cfi_endproc
                                        # -- End function
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function main
.LCPI5_0:
	.long	0x3fc00000                      # float 1.5
.LCPI5_1:
	.long	0x3e800000                      # float 0.25
	.text
	.globl	main
	.p2align	4, 0x90
	.type	main,@function
main:                                   # @main
.Lfunc_begin5:
	.loc	0 13 0 is_stmt 1                # prog.c:13:0
	.cfi_startproc
# %bb.0:
	pushl	%ebp
	.cfi_def_cfa_offset 8
	pushl	%ebx
	.cfi_def_cfa_offset 12
	pushl	%edi
	.cfi_def_cfa_offset 16
	pushl	%esi
	.cfi_def_cfa_offset 20
	subl	$76, %esp
	.cfi_def_cfa_offset 96
	.cfi_offset %esi, -20
	.cfi_offset %edi, -16
	.cfi_offset %ebx, -12
	.cfi_offset %ebp, -8
	calll	.L5$pb
	.cfi_adjust_cfa_offset 4
.L5$pb:
	popl	%ebx
	.cfi_adjust_cfa_offset -4
.Ltmp20:
	addl	$_GLOBAL_OFFSET_TABLE_+(.Ltmp20-.L5$pb), %ebx
.Ltmp21:
	#DEBUG_VALUE: main:argv <- [DW_OP_plus_uconst 100] [$esp+0]
	#DEBUG_VALUE: main:argc <- [DW_OP_plus_uconst 96] [$esp+0]
	movl	96(%esp), %esi
	#DEBUG_VALUE: mul:a <- [DW_OP_LLVM_convert 32 5, DW_OP_LLVM_convert 64 5, DW_OP_stack_value] $esi
.Ltmp22:
	.loc	0 15 8 prologue_end             # prog.c:15:8
	addl	$1, main.calls@GOTOFF(%ebx)
	.loc	0 16 11                         # prog.c:16:11
	addl	%esi, counter@GOTOFF(%ebx)
	.loc	0 17 49                         # prog.c:17:49
	movl	%esi, %eax
	andl	$3, %eax
	.loc	0 17 38 is_stmt 0               # prog.c:17:38
	movl	names@GOTOFF(%ebx,%eax,4), %eax
	movl	%eax, 60(%esp)                  # 4-byte Spill
	.loc	0 17 58                         # prog.c:17:58
	movl	gs@GOTOFF+4(%ebx), %eax
	movl	%eax, 56(%esp)                  # 4-byte Spill
	movl	$-1, %eax
	#DEBUG_VALUE: fd:x <- undef
	#DEBUG_VALUE: mul:b <- 1000000007
.Ltmp23:
	#DEBUG_VALUE: sw:x <- $esi
	.loc	0 12 17 is_stmt 1               # prog.c:12:17
	cmpl	$5, %esi
	ja	.LBB5_2
.Ltmp24:
# %bb.1:
	#DEBUG_VALUE: sw:x <- $esi
	#DEBUG_VALUE: main:argc <- [DW_OP_plus_uconst 96] [$esp+0]
	#DEBUG_VALUE: main:argv <- [DW_OP_plus_uconst 100] [$esp+0]
	movl	.Lswitch.table.main@GOTOFF(%ebx,%esi,4), %eax
.Ltmp25:
.LBB5_2:
	#DEBUG_VALUE: main:argc <- [DW_OP_plus_uconst 96] [$esp+0]
	#DEBUG_VALUE: main:argv <- [DW_OP_plus_uconst 100] [$esp+0]
	.loc	0 0 17 is_stmt 0                # prog.c:0:17
	movl	%eax, 52(%esp)                  # 4-byte Spill
	.loc	0 17 89 is_stmt 1               # prog.c:17:89
	movl	%esi, 64(%esp)
	fildl	64(%esp)
.Ltmp26:
	#DEBUG_VALUE: fd:x <- $fp0
	.loc	0 10 38                         # prog.c:10:38
	fmuls	.LCPI5_0@GOTOFF(%ebx)
	fadds	.LCPI5_1@GOTOFF(%ebx)
	fstpl	68(%esp)                        # 8-byte Folded Spill
	movl	$1000000007, %ecx               # imm = 0x3B9ACA07
.Ltmp27:
	#DEBUG_VALUE: mul:a <- [DW_OP_LLVM_fragment 32 32] undef
	#DEBUG_VALUE: mul:a <- [DW_OP_LLVM_fragment 0 32] $esi
	.loc	0 9 52                          # prog.c:9:52
	movl	%esi, %eax
	imull	%ecx
	.loc	0 9 56 is_stmt 0                # prog.c:9:56
	movl	%edx, 4(%esp)
	movl	%eax, (%esp)
	movl	$0, 12(%esp)
	movl	$3, 8(%esp)
	calll	__divdi3@PLT
.Ltmp28:
	movl	%eax, %edi
	movl	%edx, %ebp
.Ltmp29:
	.loc	0 17 106 is_stmt 1              # prog.c:17:106
	movl	%esi, (%esp)
	calll	weakfn
.Ltmp30:
	#DEBUG_VALUE: hiddenfn:x <- $esi
	.loc	0 7 70                          # prog.c:7:70
	addl	%esi, %esi
.Ltmp31:
	.loc	0 17 135                        # prog.c:17:135
	addl	tlsv@GOTOFF(%ebx), %esi
	.loc	0 17 3 is_stmt 0                # prog.c:17:3
	movl	%esi, 36(%esp)
	movl	%eax, 32(%esp)
	movl	52(%esp), %eax                  # 4-byte Reload
	movl	%eax, 28(%esp)
	movl	%ebp, 16(%esp)
	movl	%edi, 12(%esp)
	movl	56(%esp), %eax                  # 4-byte Reload
	movl	%eax, 8(%esp)
	fldl	68(%esp)                        # 8-byte Folded Reload
	fstpl	20(%esp)
	movl	60(%esp), %eax                  # 4-byte Reload
	movl	%eax, 4(%esp)
	leal	.L.str@GOTOFF(%ebx), %eax
	movl	%eax, (%esp)
	calll	printf@PLT
.Ltmp32:
	.loc	0 18 17 is_stmt 1               # prog.c:18:17
	movl	100(%esp), %eax
	movl	(%eax), %eax
	.loc	0 18 10 is_stmt 0               # prog.c:18:10
	movl	%eax, (%esp)
	calll	strlen@PLT
.Ltmp33:
	.loc	0 18 26                         # prog.c:18:26
	xorl	%ecx, %ecx
	cmpl	$1001, %eax                     # imm = 0x3E9
	setae	%cl
	.loc	0 18 3                          # prog.c:18:3
	movl	%ecx, %eax
	addl	$76, %esp
	.cfi_def_cfa_offset 20
	popl	%esi
	.cfi_def_cfa_offset 16
	popl	%edi
	.cfi_def_cfa_offset 12
	popl	%ebx
	.cfi_def_cfa_offset 8
	popl	%ebp
	.cfi_def_cfa_offset 4
	retl
.Ltmp34:
.Lfunc_end5:
	.size	main, .Lfunc_end5-main
	.cfi_endproc
                                        # -- End function
	.type	gs,@object                      # @gs
	.data
	.globl	gs
	.p2align	2
gs:
	.byte	120                             # 0x78
	.zero	3
	.long	5                               # 0x5
	.short	0                               # 0x0
	.zero	2
	.size	gs, 12

	.type	tlsv,@object                    # @tlsv
	.globl	tlsv
	.p2align	2
tlsv:
	.long	3                               # 0x3
	.size	tlsv, 4

	.type	main.calls,@object              # @main.calls
	.local	main.calls
	.comm	main.calls,4,4
	.type	counter,@object                 # @counter
	.local	counter
	.comm	counter,4,4
	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"%s %d %lld %f %d %d %d\n"
	.size	.L.str, 24

	.type	names,@object                   # @names
	.section	.data.rel.ro,"aw",@progbits
	.p2align	2
names:
	.long	.L.str.1
	.long	.L.str.2
	.long	.L.str.3
	.long	.L.str.4
	.size	names, 16

	.type	common_var,@object              # @common_var
	.bss
	.globl	common_var
	.p2align	2
common_var:
	.long	0                               # 0x0
	.size	common_var, 4

	.type	.L.str.1,@object                # @.str.1
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.1:
	.asciz	"zero"
	.size	.L.str.1, 5

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"one"
	.size	.L.str.2, 4

	.type	.L.str.3,@object                # @.str.3
.L.str.3:
	.asciz	"two\n"
	.size	.L.str.3, 5

	.type	.L.str.4,@object                # @.str.4
.L.str.4:
	.asciz	"th\"ree"
	.size	.L.str.4, 7

	.type	.Lswitch.table.main,@object     # @switch.table.main
	.section	.rodata,"a",@progbits
	.p2align	2
.Lswitch.table.main:
	.long	10                              # 0xa
	.long	20                              # 0x14
	.long	35                              # 0x23
	.long	47                              # 0x2f
	.long	51                              # 0x33
	.long	6                               # 0x6
	.size	.Lswitch.table.main, 24

	.section	.debug_loclists,"",@progbits
	.long	.Ldebug_list_header_end0-.Ldebug_list_header_start0 # Length
.Ldebug_list_header_start0:
	.short	5                               # Version
	.byte	4                               # Address size
	.byte	0                               # Segment selector size
	.long	3                               # Offset entry count
.Lloclists_table_base0:
	.long	.Ldebug_loc0-.Lloclists_table_base0
	.long	.Ldebug_loc1-.Lloclists_table_base0
	.long	.Ldebug_loc2-.Lloclists_table_base0
.Ldebug_loc0:
	.byte	4                               # DW_LLE_offset_pair
	.uleb128 .Ltmp6-.Lfunc_begin0           #   starting offset
	.uleb128 .Ltmp7-.Lfunc_begin0           #   ending offset
	.byte	2                               # Loc expr size
	.byte	116                             # DW_OP_breg4
	.byte	24                              # 24
	.byte	0                               # DW_LLE_end_of_list
.Ldebug_loc1:
	.byte	4                               # DW_LLE_offset_pair
	.uleb128 .Ltmp6-.Lfunc_begin0           #   starting offset
	.uleb128 .Ltmp7-.Lfunc_begin0           #   ending offset
	.byte	2                               # Loc expr size
	.byte	116                             # DW_OP_breg4
	.byte	16                              # 16
	.byte	0                               # DW_LLE_end_of_list
.Ldebug_loc2:
	.byte	4                               # DW_LLE_offset_pair
	.uleb128 .Ltmp27-.Lfunc_begin0          #   starting offset
	.uleb128 .Ltmp31-.Lfunc_begin0          #   ending offset
	.byte	3                               # Loc expr size
	.byte	86                              # DW_OP_reg6
	.byte	147                             # DW_OP_piece
	.byte	4                               # 4
	.byte	0                               # DW_LLE_end_of_list
.Ldebug_list_header_end0:
	.section	.debug_abbrev,"",@progbits
	.byte	1                               # Abbreviation Code
	.byte	17                              # DW_TAG_compile_unit
	.byte	1                               # DW_CHILDREN_yes
	.byte	37                              # DW_AT_producer
	.byte	37                              # DW_FORM_strx1
	.byte	19                              # DW_AT_language
	.byte	5                               # DW_FORM_data2
	.byte	3                               # DW_AT_name
	.byte	37                              # DW_FORM_strx1
	.byte	114                             # DW_AT_str_offsets_base
	.byte	23                              # DW_FORM_sec_offset
	.byte	16                              # DW_AT_stmt_list
	.byte	23                              # DW_FORM_sec_offset
	.byte	27                              # DW_AT_comp_dir
	.byte	37                              # DW_FORM_strx1
	.byte	17                              # DW_AT_low_pc
	.byte	27                              # DW_FORM_addrx
	.byte	18                              # DW_AT_high_pc
	.byte	6                               # DW_FORM_data4
	.byte	115                             # DW_AT_addr_base
	.byte	23                              # DW_FORM_sec_offset
	.ascii	"\214\001"                      # DW_AT_loclists_base
	.byte	23                              # DW_FORM_sec_offset
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	2                               # Abbreviation Code
	.byte	52                              # DW_TAG_variable
	.byte	0                               # DW_CHILDREN_no
	.byte	3                               # DW_AT_name
	.byte	37                              # DW_FORM_strx1
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	63                              # DW_AT_external
	.byte	25                              # DW_FORM_flag_present
	.byte	58                              # DW_AT_decl_file
	.byte	11                              # DW_FORM_data1
	.byte	59                              # DW_AT_decl_line
	.byte	11                              # DW_FORM_data1
	.byte	2                               # DW_AT_location
	.byte	24                              # DW_FORM_exprloc
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	3                               # Abbreviation Code
	.byte	19                              # DW_TAG_structure_type
	.byte	1                               # DW_CHILDREN_yes
	.byte	3                               # DW_AT_name
	.byte	37                              # DW_FORM_strx1
	.byte	11                              # DW_AT_byte_size
	.byte	11                              # DW_FORM_data1
	.byte	58                              # DW_AT_decl_file
	.byte	11                              # DW_FORM_data1
	.byte	59                              # DW_AT_decl_line
	.byte	11                              # DW_FORM_data1
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	4                               # Abbreviation Code
	.byte	13                              # DW_TAG_member
	.byte	0                               # DW_CHILDREN_no
	.byte	3                               # DW_AT_name
	.byte	37                              # DW_FORM_strx1
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	58                              # DW_AT_decl_file
	.byte	11                              # DW_FORM_data1
	.byte	59                              # DW_AT_decl_line
	.byte	11                              # DW_FORM_data1
	.byte	56                              # DW_AT_data_member_location
	.byte	11                              # DW_FORM_data1
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	5                               # Abbreviation Code
	.byte	36                              # DW_TAG_base_type
	.byte	0                               # DW_CHILDREN_no
	.byte	3                               # DW_AT_name
	.byte	37                              # DW_FORM_strx1
	.byte	62                              # DW_AT_encoding
	.byte	11                              # DW_FORM_data1
	.byte	11                              # DW_AT_byte_size
	.byte	11                              # DW_FORM_data1
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	6                               # Abbreviation Code
	.byte	46                              # DW_TAG_subprogram
	.byte	1                               # DW_CHILDREN_yes
	.byte	17                              # DW_AT_low_pc
	.byte	27                              # DW_FORM_addrx
	.byte	18                              # DW_AT_high_pc
	.byte	6                               # DW_FORM_data4
	.byte	64                              # DW_AT_frame_base
	.byte	24                              # DW_FORM_exprloc
	.byte	122                             # DW_AT_call_all_calls
	.byte	25                              # DW_FORM_flag_present
	.byte	3                               # DW_AT_name
	.byte	37                              # DW_FORM_strx1
	.byte	58                              # DW_AT_decl_file
	.byte	11                              # DW_FORM_data1
	.byte	59                              # DW_AT_decl_line
	.byte	11                              # DW_FORM_data1
	.byte	39                              # DW_AT_prototyped
	.byte	25                              # DW_FORM_flag_present
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	63                              # DW_AT_external
	.byte	25                              # DW_FORM_flag_present
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	7                               # Abbreviation Code
	.byte	52                              # DW_TAG_variable
	.byte	0                               # DW_CHILDREN_no
	.byte	3                               # DW_AT_name
	.byte	37                              # DW_FORM_strx1
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	58                              # DW_AT_decl_file
	.byte	11                              # DW_FORM_data1
	.byte	59                              # DW_AT_decl_line
	.byte	11                              # DW_FORM_data1
	.byte	2                               # DW_AT_location
	.byte	24                              # DW_FORM_exprloc
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	8                               # Abbreviation Code
	.byte	5                               # DW_TAG_formal_parameter
	.byte	0                               # DW_CHILDREN_no
	.byte	2                               # DW_AT_location
	.byte	24                              # DW_FORM_exprloc
	.byte	3                               # DW_AT_name
	.byte	37                              # DW_FORM_strx1
	.byte	58                              # DW_AT_decl_file
	.byte	11                              # DW_FORM_data1
	.byte	59                              # DW_AT_decl_line
	.byte	11                              # DW_FORM_data1
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	9                               # Abbreviation Code
	.byte	29                              # DW_TAG_inlined_subroutine
	.byte	1                               # DW_CHILDREN_yes
	.byte	49                              # DW_AT_abstract_origin
	.byte	19                              # DW_FORM_ref4
	.byte	17                              # DW_AT_low_pc
	.byte	27                              # DW_FORM_addrx
	.byte	18                              # DW_AT_high_pc
	.byte	6                               # DW_FORM_data4
	.byte	88                              # DW_AT_call_file
	.byte	11                              # DW_FORM_data1
	.byte	89                              # DW_AT_call_line
	.byte	11                              # DW_FORM_data1
	.byte	87                              # DW_AT_call_column
	.byte	11                              # DW_FORM_data1
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	10                              # Abbreviation Code
	.byte	5                               # DW_TAG_formal_parameter
	.byte	0                               # DW_CHILDREN_no
	.byte	2                               # DW_AT_location
	.byte	24                              # DW_FORM_exprloc
	.byte	49                              # DW_AT_abstract_origin
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	11                              # Abbreviation Code
	.byte	5                               # DW_TAG_formal_parameter
	.byte	0                               # DW_CHILDREN_no
	.byte	49                              # DW_AT_abstract_origin
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	12                              # Abbreviation Code
	.byte	5                               # DW_TAG_formal_parameter
	.byte	0                               # DW_CHILDREN_no
	.byte	2                               # DW_AT_location
	.byte	34                              # DW_FORM_loclistx
	.byte	49                              # DW_AT_abstract_origin
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	13                              # Abbreviation Code
	.byte	72                              # DW_TAG_call_site
	.byte	0                               # DW_CHILDREN_no
	.byte	127                             # DW_AT_call_origin
	.byte	19                              # DW_FORM_ref4
	.byte	125                             # DW_AT_call_return_pc
	.byte	27                              # DW_FORM_addrx
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	14                              # Abbreviation Code
	.byte	1                               # DW_TAG_array_type
	.byte	1                               # DW_CHILDREN_yes
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	15                              # Abbreviation Code
	.byte	33                              # DW_TAG_subrange_type
	.byte	0                               # DW_CHILDREN_no
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	55                              # DW_AT_count
	.byte	11                              # DW_FORM_data1
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	16                              # Abbreviation Code
	.byte	15                              # DW_TAG_pointer_type
	.byte	0                               # DW_CHILDREN_no
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	17                              # Abbreviation Code
	.byte	38                              # DW_TAG_const_type
	.byte	0                               # DW_CHILDREN_no
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	18                              # Abbreviation Code
	.byte	36                              # DW_TAG_base_type
	.byte	0                               # DW_CHILDREN_no
	.byte	3                               # DW_AT_name
	.byte	37                              # DW_FORM_strx1
	.byte	11                              # DW_AT_byte_size
	.byte	11                              # DW_FORM_data1
	.byte	62                              # DW_AT_encoding
	.byte	11                              # DW_FORM_data1
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	19                              # Abbreviation Code
	.byte	46                              # DW_TAG_subprogram
	.byte	1                               # DW_CHILDREN_yes
	.byte	17                              # DW_AT_low_pc
	.byte	27                              # DW_FORM_addrx
	.byte	18                              # DW_AT_high_pc
	.byte	6                               # DW_FORM_data4
	.byte	64                              # DW_AT_frame_base
	.byte	24                              # DW_FORM_exprloc
	.byte	122                             # DW_AT_call_all_calls
	.byte	25                              # DW_FORM_flag_present
	.byte	49                              # DW_AT_abstract_origin
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	20                              # Abbreviation Code
	.byte	46                              # DW_TAG_subprogram
	.byte	1                               # DW_CHILDREN_yes
	.byte	3                               # DW_AT_name
	.byte	37                              # DW_FORM_strx1
	.byte	58                              # DW_AT_decl_file
	.byte	11                              # DW_FORM_data1
	.byte	59                              # DW_AT_decl_line
	.byte	11                              # DW_FORM_data1
	.byte	39                              # DW_AT_prototyped
	.byte	25                              # DW_FORM_flag_present
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	63                              # DW_AT_external
	.byte	25                              # DW_FORM_flag_present
	.byte	32                              # DW_AT_inline
	.byte	33                              # DW_FORM_implicit_const
	.byte	1
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	21                              # Abbreviation Code
	.byte	5                               # DW_TAG_formal_parameter
	.byte	0                               # DW_CHILDREN_no
	.byte	3                               # DW_AT_name
	.byte	37                              # DW_FORM_strx1
	.byte	58                              # DW_AT_decl_file
	.byte	11                              # DW_FORM_data1
	.byte	59                              # DW_AT_decl_line
	.byte	11                              # DW_FORM_data1
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	0                               # EOM(3)
	.section	.debug_info,"",@progbits
.Lcu_begin0:
	.long	.Ldebug_info_end0-.Ldebug_info_start0 # Length of Unit
.Ldebug_info_start0:
	.short	5                               # DWARF version number
	.byte	1                               # DWARF Unit Type
	.byte	4                               # Address Size (in bytes)
	.long	.debug_abbrev                   # Offset Into Abbrev. Section
	.byte	1                               # Abbrev [1] 0xc:0x1f5 DW_TAG_compile_unit
	.byte	0                               # DW_AT_producer
	.short	12                              # DW_AT_language
	.byte	1                               # DW_AT_name
	.long	.Lstr_offsets_base0             # DW_AT_str_offsets_base
	.long	.Lline_table_start0             # DW_AT_stmt_list
	.byte	2                               # DW_AT_comp_dir
	.byte	6                               # DW_AT_low_pc
	.long	.Lfunc_end5-.Lfunc_begin0       # DW_AT_high_pc
	.long	.Laddr_table_base0              # DW_AT_addr_base
	.long	.Lloclists_table_base0          # DW_AT_loclists_base
	.byte	2                               # Abbrev [2] 0x27:0xb DW_TAG_variable
	.byte	3                               # DW_AT_name
	.long	50                              # DW_AT_type
                                        # DW_AT_external
	.byte	0                               # DW_AT_decl_file
	.byte	3                               # DW_AT_decl_line
	.byte	2                               # DW_AT_location
	.byte	161
	.byte	0
	.byte	3                               # Abbrev [3] 0x32:0x21 DW_TAG_structure_type
	.byte	10                              # DW_AT_name
	.byte	12                              # DW_AT_byte_size
	.byte	0                               # DW_AT_decl_file
	.byte	3                               # DW_AT_decl_line
	.byte	4                               # Abbrev [4] 0x37:0x9 DW_TAG_member
	.byte	4                               # DW_AT_name
	.long	83                              # DW_AT_type
	.byte	0                               # DW_AT_decl_file
	.byte	3                               # DW_AT_decl_line
	.byte	0                               # DW_AT_data_member_location
	.byte	4                               # Abbrev [4] 0x40:0x9 DW_TAG_member
	.byte	6                               # DW_AT_name
	.long	87                              # DW_AT_type
	.byte	0                               # DW_AT_decl_file
	.byte	3                               # DW_AT_decl_line
	.byte	4                               # DW_AT_data_member_location
	.byte	4                               # Abbrev [4] 0x49:0x9 DW_TAG_member
	.byte	8                               # DW_AT_name
	.long	91                              # DW_AT_type
	.byte	0                               # DW_AT_decl_file
	.byte	3                               # DW_AT_decl_line
	.byte	8                               # DW_AT_data_member_location
	.byte	0                               # End Of Children Mark
	.byte	5                               # Abbrev [5] 0x53:0x4 DW_TAG_base_type
	.byte	5                               # DW_AT_name
	.byte	6                               # DW_AT_encoding
	.byte	1                               # DW_AT_byte_size
	.byte	5                               # Abbrev [5] 0x57:0x4 DW_TAG_base_type
	.byte	7                               # DW_AT_name
	.byte	5                               # DW_AT_encoding
	.byte	4                               # DW_AT_byte_size
	.byte	5                               # Abbrev [5] 0x5b:0x4 DW_TAG_base_type
	.byte	9                               # DW_AT_name
	.byte	5                               # DW_AT_encoding
	.byte	2                               # DW_AT_byte_size
	.byte	2                               # Abbrev [2] 0x5f:0xb DW_TAG_variable
	.byte	11                              # DW_AT_name
	.long	87                              # DW_AT_type
                                        # DW_AT_external
	.byte	0                               # DW_AT_decl_file
	.byte	11                              # DW_AT_decl_line
	.byte	2                               # DW_AT_location
	.byte	161
	.byte	1
	.byte	6                               # Abbrev [6] 0x6a:0x8a DW_TAG_subprogram
	.byte	11                              # DW_AT_low_pc
	.long	.Lfunc_end5-.Lfunc_begin5       # DW_AT_high_pc
	.byte	1                               # DW_AT_frame_base
	.byte	84
                                        # DW_AT_call_all_calls
	.byte	27                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	13                              # DW_AT_decl_line
                                        # DW_AT_prototyped
	.long	87                              # DW_AT_type
                                        # DW_AT_external
	.byte	7                               # Abbrev [7] 0x79:0xb DW_TAG_variable
	.byte	12                              # DW_AT_name
	.long	87                              # DW_AT_type
	.byte	0                               # DW_AT_decl_file
	.byte	14                              # DW_AT_decl_line
	.byte	2                               # DW_AT_location
	.byte	161
	.byte	2
	.byte	8                               # Abbrev [8] 0x84:0xc DW_TAG_formal_parameter
	.byte	3                               # DW_AT_location
	.byte	145
	.asciz	"\340"
	.byte	29                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	13                              # DW_AT_decl_line
	.long	87                              # DW_AT_type
	.byte	8                               # Abbrev [8] 0x90:0xc DW_TAG_formal_parameter
	.byte	3                               # DW_AT_location
	.byte	145
	.asciz	"\344"
	.byte	28                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	13                              # DW_AT_decl_line
	.long	502                             # DW_AT_type
	.byte	9                               # Abbrev [9] 0x9c:0x15 DW_TAG_inlined_subroutine
	.long	418                             # DW_AT_abstract_origin
	.byte	12                              # DW_AT_low_pc
	.long	.Ltmp25-.Ltmp23                 # DW_AT_high_pc
	.byte	0                               # DW_AT_call_file
	.byte	17                              # DW_AT_call_line
	.byte	96                              # DW_AT_call_column
	.byte	10                              # Abbrev [10] 0xa9:0x7 DW_TAG_formal_parameter
	.byte	1                               # DW_AT_location
	.byte	86
	.long	426                             # DW_AT_abstract_origin
	.byte	0                               # End Of Children Mark
	.byte	9                               # Abbrev [9] 0xb1:0x13 DW_TAG_inlined_subroutine
	.long	435                             # DW_AT_abstract_origin
	.byte	13                              # DW_AT_low_pc
	.long	.Ltmp27-.Ltmp26                 # DW_AT_high_pc
	.byte	0                               # DW_AT_call_file
	.byte	17                              # DW_AT_call_line
	.byte	86                              # DW_AT_call_column
	.byte	11                              # Abbrev [11] 0xbe:0x5 DW_TAG_formal_parameter
	.long	443                             # DW_AT_abstract_origin
	.byte	0                               # End Of Children Mark
	.byte	9                               # Abbrev [9] 0xc4:0x14 DW_TAG_inlined_subroutine
	.long	456                             # DW_AT_abstract_origin
	.byte	14                              # DW_AT_low_pc
	.long	.Ltmp29-.Ltmp27                 # DW_AT_high_pc
	.byte	0                               # DW_AT_call_file
	.byte	17                              # DW_AT_call_line
	.byte	61                              # DW_AT_call_column
	.byte	12                              # Abbrev [12] 0xd1:0x6 DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.long	464                             # DW_AT_abstract_origin
	.byte	0                               # End Of Children Mark
	.byte	9                               # Abbrev [9] 0xd8:0x15 DW_TAG_inlined_subroutine
	.long	485                             # DW_AT_abstract_origin
	.byte	15                              # DW_AT_low_pc
	.long	.Ltmp31-.Ltmp30                 # DW_AT_high_pc
	.byte	0                               # DW_AT_call_file
	.byte	17                              # DW_AT_call_line
	.byte	120                             # DW_AT_call_column
	.byte	10                              # Abbrev [10] 0xe5:0x7 DW_TAG_formal_parameter
	.byte	1                               # DW_AT_location
	.byte	86
	.long	493                             # DW_AT_abstract_origin
	.byte	0                               # End Of Children Mark
	.byte	13                              # Abbrev [13] 0xed:0x6 DW_TAG_call_site
	.long	303                             # DW_AT_call_origin
	.byte	15                              # DW_AT_call_return_pc
	.byte	0                               # End Of Children Mark
	.byte	7                               # Abbrev [7] 0xf4:0xb DW_TAG_variable
	.byte	13                              # DW_AT_name
	.long	87                              # DW_AT_type
	.byte	0                               # DW_AT_decl_file
	.byte	4                               # DW_AT_decl_line
	.byte	2                               # DW_AT_location
	.byte	161
	.byte	3
	.byte	2                               # Abbrev [2] 0xff:0xb DW_TAG_variable
	.byte	14                              # DW_AT_name
	.long	87                              # DW_AT_type
                                        # DW_AT_external
	.byte	0                               # DW_AT_decl_file
	.byte	5                               # DW_AT_decl_line
	.byte	2                               # DW_AT_location
	.byte	161
	.byte	4
	.byte	7                               # Abbrev [7] 0x10a:0xb DW_TAG_variable
	.byte	15                              # DW_AT_name
	.long	277                             # DW_AT_type
	.byte	0                               # DW_AT_decl_file
	.byte	8                               # DW_AT_decl_line
	.byte	2                               # DW_AT_location
	.byte	161
	.byte	5
	.byte	14                              # Abbrev [14] 0x115:0xc DW_TAG_array_type
	.long	289                             # DW_AT_type
	.byte	15                              # Abbrev [15] 0x11a:0x6 DW_TAG_subrange_type
	.long	299                             # DW_AT_type
	.byte	4                               # DW_AT_count
	.byte	0                               # End Of Children Mark
	.byte	16                              # Abbrev [16] 0x121:0x5 DW_TAG_pointer_type
	.long	294                             # DW_AT_type
	.byte	17                              # Abbrev [17] 0x126:0x5 DW_TAG_const_type
	.long	83                              # DW_AT_type
	.byte	18                              # Abbrev [18] 0x12b:0x4 DW_TAG_base_type
	.byte	16                              # DW_AT_name
	.byte	8                               # DW_AT_byte_size
	.byte	7                               # DW_AT_encoding
	.byte	6                               # Abbrev [6] 0x12f:0x1b DW_TAG_subprogram
	.byte	6                               # DW_AT_low_pc
	.long	.Lfunc_end0-.Lfunc_begin0       # DW_AT_high_pc
	.byte	1                               # DW_AT_frame_base
	.byte	84
                                        # DW_AT_call_all_calls
	.byte	26                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	6                               # DW_AT_decl_line
                                        # DW_AT_prototyped
	.long	87                              # DW_AT_type
                                        # DW_AT_external
	.byte	8                               # Abbrev [8] 0x13e:0xb DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	4
	.byte	18                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	6                               # DW_AT_decl_line
	.long	87                              # DW_AT_type
	.byte	0                               # End Of Children Mark
	.byte	19                              # Abbrev [19] 0x14a:0x15 DW_TAG_subprogram
	.byte	7                               # DW_AT_low_pc
	.long	.Lfunc_end1-.Lfunc_begin1       # DW_AT_high_pc
	.byte	1                               # DW_AT_frame_base
	.byte	84
                                        # DW_AT_call_all_calls
	.long	485                             # DW_AT_abstract_origin
	.byte	10                              # Abbrev [10] 0x156:0x8 DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	4
	.long	493                             # DW_AT_abstract_origin
	.byte	0                               # End Of Children Mark
	.byte	19                              # Abbrev [19] 0x15f:0x19 DW_TAG_subprogram
	.byte	8                               # DW_AT_low_pc
	.long	.Lfunc_end2-.Lfunc_begin2       # DW_AT_high_pc
	.byte	1                               # DW_AT_frame_base
	.byte	84
                                        # DW_AT_call_all_calls
	.long	456                             # DW_AT_abstract_origin
	.byte	12                              # Abbrev [12] 0x16b:0x6 DW_TAG_formal_parameter
	.byte	1                               # DW_AT_location
	.long	464                             # DW_AT_abstract_origin
	.byte	12                              # Abbrev [12] 0x171:0x6 DW_TAG_formal_parameter
	.byte	0                               # DW_AT_location
	.long	472                             # DW_AT_abstract_origin
	.byte	0                               # End Of Children Mark
	.byte	19                              # Abbrev [19] 0x178:0x15 DW_TAG_subprogram
	.byte	9                               # DW_AT_low_pc
	.long	.Lfunc_end3-.Lfunc_begin3       # DW_AT_high_pc
	.byte	1                               # DW_AT_frame_base
	.byte	84
                                        # DW_AT_call_all_calls
	.long	435                             # DW_AT_abstract_origin
	.byte	10                              # Abbrev [10] 0x184:0x8 DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	4
	.long	443                             # DW_AT_abstract_origin
	.byte	0                               # End Of Children Mark
	.byte	19                              # Abbrev [19] 0x18d:0x15 DW_TAG_subprogram
	.byte	10                              # DW_AT_low_pc
	.long	.Lfunc_end4-.Lfunc_begin4       # DW_AT_high_pc
	.byte	1                               # DW_AT_frame_base
	.byte	84
                                        # DW_AT_call_all_calls
	.long	418                             # DW_AT_abstract_origin
	.byte	10                              # Abbrev [10] 0x199:0x8 DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	4
	.long	426                             # DW_AT_abstract_origin
	.byte	0                               # End Of Children Mark
	.byte	20                              # Abbrev [20] 0x1a2:0x11 DW_TAG_subprogram
	.byte	17                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	12                              # DW_AT_decl_line
                                        # DW_AT_prototyped
	.long	87                              # DW_AT_type
                                        # DW_AT_external
                                        # DW_AT_inline
	.byte	21                              # Abbrev [21] 0x1aa:0x8 DW_TAG_formal_parameter
	.byte	18                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	12                              # DW_AT_decl_line
	.long	87                              # DW_AT_type
	.byte	0                               # End Of Children Mark
	.byte	20                              # Abbrev [20] 0x1b3:0x11 DW_TAG_subprogram
	.byte	19                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	10                              # DW_AT_decl_line
                                        # DW_AT_prototyped
	.long	452                             # DW_AT_type
                                        # DW_AT_external
                                        # DW_AT_inline
	.byte	21                              # Abbrev [21] 0x1bb:0x8 DW_TAG_formal_parameter
	.byte	18                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	10                              # DW_AT_decl_line
	.long	452                             # DW_AT_type
	.byte	0                               # End Of Children Mark
	.byte	5                               # Abbrev [5] 0x1c4:0x4 DW_TAG_base_type
	.byte	20                              # DW_AT_name
	.byte	4                               # DW_AT_encoding
	.byte	8                               # DW_AT_byte_size
	.byte	20                              # Abbrev [20] 0x1c8:0x19 DW_TAG_subprogram
	.byte	21                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	9                               # DW_AT_decl_line
                                        # DW_AT_prototyped
	.long	481                             # DW_AT_type
                                        # DW_AT_external
                                        # DW_AT_inline
	.byte	21                              # Abbrev [21] 0x1d0:0x8 DW_TAG_formal_parameter
	.byte	23                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	9                               # DW_AT_decl_line
	.long	481                             # DW_AT_type
	.byte	21                              # Abbrev [21] 0x1d8:0x8 DW_TAG_formal_parameter
	.byte	24                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	9                               # DW_AT_decl_line
	.long	481                             # DW_AT_type
	.byte	0                               # End Of Children Mark
	.byte	5                               # Abbrev [5] 0x1e1:0x4 DW_TAG_base_type
	.byte	22                              # DW_AT_name
	.byte	5                               # DW_AT_encoding
	.byte	8                               # DW_AT_byte_size
	.byte	20                              # Abbrev [20] 0x1e5:0x11 DW_TAG_subprogram
	.byte	25                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	7                               # DW_AT_decl_line
                                        # DW_AT_prototyped
	.long	87                              # DW_AT_type
                                        # DW_AT_external
                                        # DW_AT_inline
	.byte	21                              # Abbrev [21] 0x1ed:0x8 DW_TAG_formal_parameter
	.byte	18                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	7                               # DW_AT_decl_line
	.long	87                              # DW_AT_type
	.byte	0                               # End Of Children Mark
	.byte	16                              # Abbrev [16] 0x1f6:0x5 DW_TAG_pointer_type
	.long	507                             # DW_AT_type
	.byte	16                              # Abbrev [16] 0x1fb:0x5 DW_TAG_pointer_type
	.long	83                              # DW_AT_type
	.byte	0                               # End Of Children Mark
.Ldebug_info_end0:
	.section	.debug_str_offsets,"",@progbits
	.long	124                             # Length of String Offsets Set
	.short	5
	.short	0
.Lstr_offsets_base0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"   # string offset=0
.Linfo_string1:
	.asciz	"prog.c"                        # string offset=28
.Linfo_string2:
	.asciz	"/tmp/h1a"                      # string offset=35
.Linfo_string3:
	.asciz	"gs"                            # string offset=44
.Linfo_string4:
	.asciz	"c"                             # string offset=47
.Linfo_string5:
	.asciz	"char"                          # string offset=49
.Linfo_string6:
	.asciz	"i"                             # string offset=54
.Linfo_string7:
	.asciz	"int"                           # string offset=56
.Linfo_string8:
	.asciz	"h"                             # string offset=60
.Linfo_string9:
	.asciz	"short"                         # string offset=62
.Linfo_string10:
	.asciz	"s"                             # string offset=68
.Linfo_string11:
	.asciz	"tlsv"                          # string offset=70
.Linfo_string12:
	.asciz	"calls"                         # string offset=75
.Linfo_string13:
	.asciz	"counter"                       # string offset=81
.Linfo_string14:
	.asciz	"common_var"                    # string offset=89
.Linfo_string15:
	.asciz	"names"                         # string offset=100
.Linfo_string16:
	.asciz	"__ARRAY_SIZE_TYPE__"           # string offset=106
.Linfo_string17:
	.asciz	"sw"                            # string offset=126
.Linfo_string18:
	.asciz	"x"                             # string offset=129
.Linfo_string19:
	.asciz	"fd"                            # string offset=131
.Linfo_string20:
	.asciz	"double"                        # string offset=134
.Linfo_string21:
	.asciz	"mul"                           # string offset=141
.Linfo_string22:
	.asciz	"long long"                     # string offset=145
.Linfo_string23:
	.asciz	"a"                             # string offset=155
.Linfo_string24:
	.asciz	"b"                             # string offset=157
.Linfo_string25:
	.asciz	"hiddenfn"                      # string offset=159
.Linfo_string26:
	.asciz	"weakfn"                        # string offset=168
.Linfo_string27:
	.asciz	"main"                          # string offset=175
.Linfo_string28:
	.asciz	"argv"                          # string offset=180
.Linfo_string29:
	.asciz	"argc"                          # string offset=185
	.section	.debug_str_offsets,"",@progbits
	.long	.Linfo_string0
	.long	.Linfo_string1
	.long	.Linfo_string2
	.long	.Linfo_string3
	.long	.Linfo_string4
	.long	.Linfo_string5
	.long	.Linfo_string6
	.long	.Linfo_string7
	.long	.Linfo_string8
	.long	.Linfo_string9
	.long	.Linfo_string10
	.long	.Linfo_string11
	.long	.Linfo_string12
	.long	.Linfo_string13
	.long	.Linfo_string14
	.long	.Linfo_string15
	.long	.Linfo_string16
	.long	.Linfo_string17
	.long	.Linfo_string18
	.long	.Linfo_string19
	.long	.Linfo_string20
	.long	.Linfo_string21
	.long	.Linfo_string22
	.long	.Linfo_string23
	.long	.Linfo_string24
	.long	.Linfo_string25
	.long	.Linfo_string26
	.long	.Linfo_string27
	.long	.Linfo_string28
	.long	.Linfo_string29
	.section	.debug_addr,"",@progbits
	.long	.Ldebug_addr_end0-.Ldebug_addr_start0 # Length of contribution
.Ldebug_addr_start0:
	.short	5                               # DWARF version number
	.byte	4                               # Address size
	.byte	0                               # Segment selector size
.Laddr_table_base0:
	.long	gs
	.long	tlsv
	.long	main.calls
	.long	counter
	.long	common_var
	.long	names
	.long	.Lfunc_begin0
	.long	.Lfunc_begin1
	.long	.Lfunc_begin2
	.long	.Lfunc_begin3
	.long	.Lfunc_begin4
	.long	.Lfunc_begin5
	.long	.Ltmp23
	.long	.Ltmp26
	.long	.Ltmp27
	.long	.Ltmp30
.Ldebug_addr_end0:
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
	.addrsig
	.section	.debug_line,"",@progbits
.Lline_table_start0:
