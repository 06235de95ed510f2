4	.text
	.file	"s.c"
	.file	0 "/tmp/h1b/seeds" "s.c" md5 0x9118170c26123de8c8ebf65dcb441c8e
	.weak	hook                            # -- Begin function hook
	.p2align	4, 0x90
	.type	hook,@function
hook:                                   # @hook
.Lfunc_begin0:
	.loc	0 6 0                           # s.c:6:0
	.cfi_startproc
# %bb.0:
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset %ebp, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register %ebp
	movl	8(%ebp), %eax
.Ltmp0:
	.loc	0 6 48 prologue_end             # s.c:6:48
	movl	8(%ebp), %eax
	.loc	0 6 50 is_stmt 0                # s.c:6:50
	addl	$1, %eax
	.loc	0 6 41                          # s.c:6:41
	popl	%ebp
	.cfi_def_cfa %esp, 4
	retl
.Ltmp1:
.Lfunc_end0:
	.size	hook, .Lfunc_end0-hook
	.cfi_endproc
                                        # -- End function
	.hidden	wide                            # -- Begin function wide
	.globl	wide
	.p2align	4, 0x90
	.type	wide,@function
wide:                                   # @wide
.Lfunc_begin1:
	.loc	0 7 0 is_stmt 1                 # s.c:7:0
	.cfi_startproc
# %bb.0:
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset %ebp, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register %ebp
	pushl	%ebx
	pushl	%edi
	pushl	%esi
	pushl	%eax
	.cfi_offset %esi, -20
	.cfi_offset %edi, -16
	.cfi_offset %ebx, -12
	movl	16(%ebp), %eax
	movl	20(%ebp), %eax
	movl	8(%ebp), %eax
	movl	12(%ebp), %eax
.Ltmp2:
	.loc	0 7 89 prologue_end             # s.c:7:89
	movl	8(%ebp), %edi
	movl	12(%ebp), %esi
	.loc	0 7 93 is_stmt 0                # s.c:7:93
	movl	16(%ebp), %ebx
	movl	20(%ebp), %eax
	.loc	0 7 91                          # s.c:7:91
	movl	%edi, %ecx
	imull	%eax, %ecx
	movl	%edi, %eax
	mull	%ebx
	addl	%ecx, %edx
	movl	%esi, %ecx
	imull	%ebx, %ecx
	addl	%ecx, %edx
	.loc	0 7 100                         # s.c:7:100
	movl	%esi, %ecx
	sarl	$7, %ecx
	shldl	$25, %edi, %esi
	.loc	0 7 95                          # s.c:7:95
	addl	%esi, %eax
	adcl	%ecx, %edx
	.loc	0 7 82                          # s.c:7:82
	addl	$4, %esp
	popl	%esi
	popl	%edi
	popl	%ebx
	popl	%ebp
	.cfi_def_cfa %esp, 4
	retl
.Ltmp3:
.Lfunc_end1:
	.size	wide, .Lfunc_end1-wide
	.cfi_endproc
                                        # -- End function
	.globl	pick                            # -- Begin function pick
	.p2align	4, 0x90
	.type	pick,@function
pick:                                   # @pick
.Lfunc_begin2:
	.loc	0 9 0 is_stmt 1                 # s.c:9:0
	.cfi_startproc
# %bb.0:
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset %ebp, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register %ebp
	subl	$12, %esp
	calll	.L2$pb
.L2$pb:
	popl	%eax
.Ltmp4:
	addl	$_GLOBAL_OFFSET_TABLE_+(.Ltmp4-.L2$pb), %eax
	movl	%eax, -12(%ebp)                 # 4-byte Spill
	movl	8(%ebp), %eax
.Ltmp5:
	.loc	0 10 11 prologue_end            # s.c:10:11
	movl	8(%ebp), %eax
	movl	%eax, -8(%ebp)                  # 4-byte Spill
	.loc	0 10 3 is_stmt 0                # s.c:10:3
	subl	$5, %eax
	ja	.LBB2_7
# %bb.9:
	.loc	0 0 3                           # s.c:0:3
	movl	-12(%ebp), %ecx                 # 4-byte Reload
	movl	-8(%ebp), %eax                  # 4-byte Reload
	movl	.LJTI2_0@GOTOFF(%ecx,%eax,4), %eax
	addl	%ecx, %eax
	jmpl	*%eax
.LBB2_1:
.Ltmp6:
	.loc	0 11 13 is_stmt 1               # s.c:11:13
	movl	$10, -4(%ebp)
	jmp	.LBB2_8
.LBB2_2:
	.loc	0 11 32 is_stmt 0               # s.c:11:32
	movl	$22, -4(%ebp)
	jmp	.LBB2_8
.LBB2_3:
	.loc	0 11 51                         # s.c:11:51
	movl	$37, -4(%ebp)
	jmp	.LBB2_8
.LBB2_4:
	.loc	0 11 70                         # s.c:11:70
	movl	$41, -4(%ebp)
	jmp	.LBB2_8
.LBB2_5:
	.loc	0 12 13 is_stmt 1               # s.c:12:13
	movl	$55, -4(%ebp)
	jmp	.LBB2_8
.LBB2_6:
	.loc	0 12 32 is_stmt 0               # s.c:12:32
	movl	$68, -4(%ebp)
	jmp	.LBB2_8
.LBB2_7:
	.loc	0 12 52                         # s.c:12:52
	movl	$-1, -4(%ebp)
.Ltmp7:
.LBB2_8:
	.loc	0 14 1 is_stmt 1                # s.c:14:1
	movl	-4(%ebp), %eax
	addl	$12, %esp
	popl	%ebp
	.cfi_def_cfa %esp, 4
	retl
.Ltmp8:
.Lfunc_end2:
	.size	pick, .Lfunc_end2-pick
	.cfi_endproc
	.section	.rodata,"a",@progbits
	.p2align	2
.LJTI2_0:
	.long	.LBB2_1@GOTOFF
	.long	.LBB2_2@GOTOFF
	.long	.LBB2_3@GOTOFF
	.long	.LBB2_4@GOTOFF
	.long	.LBB2_5@GOTOFF
	.long	.LBB2_6@GOTOFF
                                        # -- End function
	.text
	.globl	main                            # -- Begin function main
	.p2align	4, 0x90
	.type	main,@function
main:                                   # @main
.Lfunc_begin3:
	.loc	0 15 0                          # s.c:15:0
	.cfi_startproc
# %bb.0:
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset %ebp, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register %ebp
	pushl	%ebx
	pushl	%edi
	pushl	%esi
	subl	$60, %esp
	.cfi_offset %esi, -20
	.cfi_offset %edi, -16
	.cfi_offset %ebx, -12
	calll	.L3$pb
.L3$pb:
	popl	%ebx
.Ltmp9:
	addl	$_GLOBAL_OFFSET_TABLE_+(.Ltmp9-.L3$pb), %ebx
	movl	%ebx, -32(%ebp)                 # 4-byte Spill
	movl	12(%ebp), %eax
	movl	8(%ebp), %eax
	movl	$0, -16(%ebp)
.Ltmp10:
	.loc	0 17 12 prologue_end            # s.c:17:12
	movl	8(%ebp), %ecx
	.loc	0 17 9 is_stmt 0                # s.c:17:9
	movl	main.calls@GOTOFF(%ebx), %eax
	addl	%ecx, %eax
	movl	%eax, main.calls@GOTOFF(%ebx)
	.loc	0 18 18 is_stmt 1               # s.c:18:18
	movl	8(%ebp), %ecx
	.loc	0 18 13 is_stmt 0               # s.c:18:13
	movl	%esp, %eax
	movl	%ecx, (%eax)
	calll	pick
	movl	-32(%ebp), %ebx                 # 4-byte Reload
	movl	%eax, -40(%ebp)                 # 4-byte Spill
	.loc	0 18 31                         # s.c:18:31
	movl	main.calls@GOTOFF(%ebx), %ecx
	.loc	0 18 26                         # s.c:18:26
	movl	%esp, %eax
	movl	%ecx, (%eax)
	calll	hook
	movl	-32(%ebp), %ebx                 # 4-byte Reload
	movl	%eax, %ecx
	movl	-40(%ebp), %eax                 # 4-byte Reload
	.loc	0 18 24                         # s.c:18:24
	addl	%ecx, %eax
	.loc	0 18 11                         # s.c:18:11
	movl	%eax, counter@GOTOFF(%ebx)
	.loc	0 19 35 is_stmt 1               # s.c:19:35
	movl	8(%ebp), %ecx
	movl	%ecx, %eax
	sarl	$31, %eax
	movl	%eax, -36(%ebp)                 # 4-byte Spill
	movl	$1431655766, %edx               # imm = 0x55555556
	.loc	0 19 40 is_stmt 0               # s.c:19:40
	movl	%ecx, %eax
	imull	%edx
	movl	%edx, %eax
	movl	-36(%ebp), %edx                 # 4-byte Reload
	movl	%eax, %esi
	shrl	$31, %esi
	addl	%esi, %eax
	leal	(%eax,%eax,2), %esi
	movl	%ecx, %eax
	subl	%esi, %eax
	.loc	0 19 29                         # s.c:19:29
	movl	names@GOTOFF(%ebx,%eax,4), %eax
	movl	%eax, -24(%ebp)                 # 4-byte Spill
	.loc	0 19 53                         # s.c:19:53
	movl	origin@GOTOFF+4(%ebx), %eax
	.loc	0 19 57                         # s.c:19:57
	movl	counter@GOTOFF(%ebx), %esi
	.loc	0 19 55                         # s.c:19:55
	addl	%esi, %eax
	movl	%eax, -28(%ebp)                 # 4-byte Spill
	.loc	0 19 66                         # s.c:19:66
	movl	%esp, %eax
	movl	%edx, 4(%eax)
	movl	%ecx, (%eax)
	movl	$0, 12(%eax)
	movl	$1234567, 8(%eax)               # imm = 0x12D687
	calll	wide
	movl	-32(%ebp), %ebx                 # 4-byte Reload
	movl	%eax, %esi
	movl	%edx, %edi
	.loc	0 19 99                         # s.c:19:99
	movl	8(%ebp), %eax
	movl	%eax, -20(%ebp)
	fildl	-20(%ebp)
	.loc	0 19 87                         # s.c:19:87
	movl	%esp, %eax
	fstpl	4(%eax)
	movl	$1069547520, (%eax)             # imm = 0x3FC00000
	calll	scale
	movl	-32(%ebp), %ebx                 # 4-byte Reload
	movl	-28(%ebp), %edx                 # 4-byte Reload
	movl	-24(%ebp), %ecx                 # 4-byte Reload
	.loc	0 19 3                          # s.c:19:3
	leal	.L.str.3@GOTOFF(%ebx), %eax
	movl	%esp, %eax
	fstpl	20(%eax)
	movl	%edi, 16(%eax)
	movl	%esi, 12(%eax)
	movl	%edx, 8(%eax)
	movl	%ecx, 4(%eax)
	leal	.L.str.3@GOTOFF(%ebx), %ecx
	movl	%ecx, (%eax)
	calll	printf@PLT
	.loc	0 20 10 is_stmt 1               # s.c:20:10
	movl	12(%ebp), %eax
	movl	(%eax), %eax
	movsbl	(%eax), %eax
	.loc	0 20 21 is_stmt 0               # s.c:20:21
	cmpl	$0, %eax
	sete	%al
	andb	$1, %al
	movzbl	%al, %eax
	.loc	0 20 3                          # s.c:20:3
	addl	$60, %esp
	popl	%esi
	popl	%edi
	popl	%ebx
	popl	%ebp
	.cfi_def_cfa %esp, 4
	retl
.Ltmp11:
.Lfunc_end3:
	.size	main, .Lfunc_end3-main
	.cfi_endproc
                                        # -- End function
	.p2align	4, 0x90                         # -- Begin function scale
	.type	scale,@function
scale:                                  # @scale
.Lfunc_begin4:
	.loc	0 8 0 is_stmt 1                 # s.c:8:0
	.cfi_startproc
# %bb.0:
	pushl	%ebp
	.cfi_def_cfa_offset 8
	.cfi_offset %ebp, -8
	movl	%esp, %ebp
	.cfi_def_cfa_register %ebp
	subl	$8, %esp
	fldl	12(%ebp)
	flds	8(%ebp)
	fstp	%st(0)
	fstpl	-8(%ebp)
.Ltmp12:
	.loc	0 8 49 prologue_end             # s.c:8:49
	flds	8(%ebp)
	.loc	0 8 53 is_stmt 0                # s.c:8:53
	fldl	-8(%ebp)
	.loc	0 8 51                          # s.c:8:51
	fmulp	%st, %st(1)
	.loc	0 8 42                          # s.c:8:42
	addl	$8, %esp
	popl	%ebp
	.cfi_def_cfa %esp, 4
	retl
.Ltmp13:
.Lfunc_end4:
	.size	scale, .Lfunc_end4-scale
	.cfi_endproc
                                        # -- End function
	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"zero"
	.size	.L.str, 5

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	"one"
	.size	.L.str.1, 4

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"two\tthree\n"
	.size	.L.str.2, 11

	.type	names,@object                   # @names
	.section	.data.rel.ro,"aw",@progbits
	.globl	names
	.p2align	2
names:
	.long	.L.str
	.long	.L.str.1
	.long	.L.str.2
	.size	names, 12

	.type	main.calls,@object              # @main.calls
	.local	main.calls
	.comm	main.calls,4,4
	.type	counter,@object                 # @counter
	.bss
	.globl	counter
	.p2align	2
counter:
	.long	0                               # 0x0
	.size	counter, 4

	.type	.L.str.3,@object                # @.str.3
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.3:
	.asciz	"%s %d %lld %f\n"
	.size	.L.str.3, 15

	.type	origin,@object                  # @origin
	.data
	.p2align	2
origin:
	.byte	111                             # 0x6f
	.zero	3
	.long	3                               # 0x3
	.short	0                               # 0x0
	.zero	2
	.size	origin, 12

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
	.byte	1                               # DW_TAG_array_type
	.byte	1                               # DW_CHILDREN_yes
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	4                               # Abbreviation Code
	.byte	33                              # DW_TAG_subrange_type
	.byte	0                               # DW_CHILDREN_no
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	55                              # DW_AT_count
	.byte	11                              # DW_FORM_data1
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	5                               # Abbreviation Code
	.byte	38                              # DW_TAG_const_type
	.byte	0                               # DW_CHILDREN_no
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	6                               # Abbreviation Code
	.byte	15                              # DW_TAG_pointer_type
	.byte	0                               # DW_CHILDREN_no
	.byte	73                              # DW_AT_type
	.byte	19                              # DW_FORM_ref4
	.byte	0                               # EOM(1)
	.byte	0                               # EOM(2)
	.byte	7                               # Abbreviation Code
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
	.byte	8                               # Abbreviation Code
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
	.byte	9                               # Abbreviation Code
	.byte	46                              # DW_TAG_subprogram
	.byte	1                               # DW_CHILDREN_yes
	.byte	17                              # DW_AT_low_pc
	.byte	27                              # DW_FORM_addrx
	.byte	18                              # DW_AT_high_pc
	.byte	6                               # DW_FORM_data4
	.byte	64                              # DW_AT_frame_base
	.byte	24                              # DW_FORM_exprloc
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
	.byte	10                              # Abbreviation Code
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
	.byte	11                              # Abbreviation Code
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
	.byte	12                              # Abbreviation Code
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
	.byte	13                              # Abbreviation Code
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
	.byte	14                              # Abbreviation Code
	.byte	46                              # DW_TAG_subprogram
	.byte	1                               # DW_CHILDREN_yes
	.byte	17                              # DW_AT_low_pc
	.byte	27                              # DW_FORM_addrx
	.byte	18                              # DW_AT_high_pc
	.byte	6                               # DW_FORM_data4
	.byte	64                              # DW_AT_frame_base
	.byte	24                              # DW_FORM_exprloc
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
	.byte	1                               # Abbrev [1] 0xc:0x14e DW_TAG_compile_unit
	.byte	0                               # DW_AT_producer
	.short	12                              # DW_AT_language
	.byte	1                               # DW_AT_name
	.long	.Lstr_offsets_base0             # DW_AT_str_offsets_base
	.long	.Lline_table_start0             # DW_AT_stmt_list
	.byte	2                               # DW_AT_comp_dir
	.byte	4                               # DW_AT_low_pc
	.long	.Lfunc_end4-.Lfunc_begin0       # DW_AT_high_pc
	.long	.Laddr_table_base0              # DW_AT_addr_base
	.byte	2                               # Abbrev [2] 0x23:0xb DW_TAG_variable
	.byte	3                               # DW_AT_name
	.long	46                              # DW_AT_type
                                        # DW_AT_external
	.byte	0                               # DW_AT_decl_file
	.byte	4                               # DW_AT_decl_line
	.byte	2                               # DW_AT_location
	.byte	161
	.byte	0
	.byte	3                               # Abbrev [3] 0x2e:0xc DW_TAG_array_type
	.long	58                              # DW_AT_type
	.byte	4                               # Abbrev [4] 0x33:0x6 DW_TAG_subrange_type
	.long	77                              # DW_AT_type
	.byte	3                               # DW_AT_count
	.byte	0                               # End Of Children Mark
	.byte	5                               # Abbrev [5] 0x3a:0x5 DW_TAG_const_type
	.long	63                              # DW_AT_type
	.byte	6                               # Abbrev [6] 0x3f:0x5 DW_TAG_pointer_type
	.long	68                              # DW_AT_type
	.byte	5                               # Abbrev [5] 0x44:0x5 DW_TAG_const_type
	.long	73                              # DW_AT_type
	.byte	7                               # Abbrev [7] 0x49:0x4 DW_TAG_base_type
	.byte	4                               # DW_AT_name
	.byte	6                               # DW_AT_encoding
	.byte	1                               # DW_AT_byte_size
	.byte	8                               # Abbrev [8] 0x4d:0x4 DW_TAG_base_type
	.byte	5                               # DW_AT_name
	.byte	8                               # DW_AT_byte_size
	.byte	7                               # DW_AT_encoding
	.byte	9                               # Abbrev [9] 0x51:0x31 DW_TAG_subprogram
	.byte	7                               # DW_AT_low_pc
	.long	.Lfunc_end3-.Lfunc_begin3       # DW_AT_high_pc
	.byte	1                               # DW_AT_frame_base
	.byte	85
	.byte	19                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	15                              # DW_AT_decl_line
                                        # DW_AT_prototyped
	.long	130                             # DW_AT_type
                                        # DW_AT_external
	.byte	10                              # Abbrev [10] 0x60:0xb DW_TAG_variable
	.byte	6                               # DW_AT_name
	.long	130                             # DW_AT_type
	.byte	0                               # DW_AT_decl_file
	.byte	16                              # DW_AT_decl_line
	.byte	2                               # DW_AT_location
	.byte	161
	.byte	1
	.byte	11                              # Abbrev [11] 0x6b:0xb DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	8
	.byte	26                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	15                              # DW_AT_decl_line
	.long	130                             # DW_AT_type
	.byte	11                              # Abbrev [11] 0x76:0xb DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	12
	.byte	27                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	15                              # DW_AT_decl_line
	.long	331                             # DW_AT_type
	.byte	0                               # End Of Children Mark
	.byte	7                               # Abbrev [7] 0x82:0x4 DW_TAG_base_type
	.byte	7                               # DW_AT_name
	.byte	5                               # DW_AT_encoding
	.byte	4                               # DW_AT_byte_size
	.byte	2                               # Abbrev [2] 0x86:0xb DW_TAG_variable
	.byte	8                               # DW_AT_name
	.long	130                             # DW_AT_type
                                        # DW_AT_external
	.byte	0                               # DW_AT_decl_file
	.byte	5                               # DW_AT_decl_line
	.byte	2                               # DW_AT_location
	.byte	161
	.byte	2
	.byte	10                              # Abbrev [10] 0x91:0xb DW_TAG_variable
	.byte	9                               # DW_AT_name
	.long	156                             # DW_AT_type
	.byte	0                               # DW_AT_decl_file
	.byte	3                               # DW_AT_decl_line
	.byte	2                               # DW_AT_location
	.byte	161
	.byte	3
	.byte	12                              # Abbrev [12] 0x9c:0x21 DW_TAG_structure_type
	.byte	14                              # DW_AT_name
	.byte	12                              # DW_AT_byte_size
	.byte	0                               # DW_AT_decl_file
	.byte	2                               # DW_AT_decl_line
	.byte	13                              # Abbrev [13] 0xa1:0x9 DW_TAG_member
	.byte	10                              # DW_AT_name
	.long	73                              # DW_AT_type
	.byte	0                               # DW_AT_decl_file
	.byte	2                               # DW_AT_decl_line
	.byte	0                               # DW_AT_data_member_location
	.byte	13                              # Abbrev [13] 0xaa:0x9 DW_TAG_member
	.byte	11                              # DW_AT_name
	.long	130                             # DW_AT_type
	.byte	0                               # DW_AT_decl_file
	.byte	2                               # DW_AT_decl_line
	.byte	4                               # DW_AT_data_member_location
	.byte	13                              # Abbrev [13] 0xb3:0x9 DW_TAG_member
	.byte	12                              # DW_AT_name
	.long	189                             # DW_AT_type
	.byte	0                               # DW_AT_decl_file
	.byte	2                               # DW_AT_decl_line
	.byte	8                               # DW_AT_data_member_location
	.byte	0                               # End Of Children Mark
	.byte	7                               # Abbrev [7] 0xbd:0x4 DW_TAG_base_type
	.byte	13                              # DW_AT_name
	.byte	5                               # DW_AT_encoding
	.byte	2                               # DW_AT_byte_size
	.byte	9                               # Abbrev [9] 0xc1:0x1b DW_TAG_subprogram
	.byte	4                               # DW_AT_low_pc
	.long	.Lfunc_end0-.Lfunc_begin0       # DW_AT_high_pc
	.byte	1                               # DW_AT_frame_base
	.byte	85
	.byte	15                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	6                               # DW_AT_decl_line
                                        # DW_AT_prototyped
	.long	130                             # DW_AT_type
                                        # DW_AT_external
	.byte	11                              # Abbrev [11] 0xd0:0xb DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	8
	.byte	22                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	6                               # DW_AT_decl_line
	.long	130                             # DW_AT_type
	.byte	0                               # End Of Children Mark
	.byte	9                               # Abbrev [9] 0xdc:0x26 DW_TAG_subprogram
	.byte	5                               # DW_AT_low_pc
	.long	.Lfunc_end1-.Lfunc_begin1       # DW_AT_high_pc
	.byte	1                               # DW_AT_frame_base
	.byte	85
	.byte	16                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	7                               # DW_AT_decl_line
                                        # DW_AT_prototyped
	.long	323                             # DW_AT_type
                                        # DW_AT_external
	.byte	11                              # Abbrev [11] 0xeb:0xb DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	8
	.byte	23                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	7                               # DW_AT_decl_line
	.long	323                             # DW_AT_type
	.byte	11                              # Abbrev [11] 0xf6:0xb DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	16
	.byte	24                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	7                               # DW_AT_decl_line
	.long	323                             # DW_AT_type
	.byte	0                               # End Of Children Mark
	.byte	9                               # Abbrev [9] 0x102:0x1b DW_TAG_subprogram
	.byte	6                               # DW_AT_low_pc
	.long	.Lfunc_end2-.Lfunc_begin2       # DW_AT_high_pc
	.byte	1                               # DW_AT_frame_base
	.byte	85
	.byte	18                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	9                               # DW_AT_decl_line
                                        # DW_AT_prototyped
	.long	130                             # DW_AT_type
                                        # DW_AT_external
	.byte	11                              # Abbrev [11] 0x111:0xb DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	8
	.byte	25                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	9                               # DW_AT_decl_line
	.long	130                             # DW_AT_type
	.byte	0                               # End Of Children Mark
	.byte	14                              # Abbrev [14] 0x11d:0x26 DW_TAG_subprogram
	.byte	8                               # DW_AT_low_pc
	.long	.Lfunc_end4-.Lfunc_begin4       # DW_AT_high_pc
	.byte	1                               # DW_AT_frame_base
	.byte	85
	.byte	20                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	8                               # DW_AT_decl_line
                                        # DW_AT_prototyped
	.long	327                             # DW_AT_type
	.byte	11                              # Abbrev [11] 0x12c:0xb DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	8
	.byte	28                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	8                               # DW_AT_decl_line
	.long	341                             # DW_AT_type
	.byte	11                              # Abbrev [11] 0x137:0xb DW_TAG_formal_parameter
	.byte	2                               # DW_AT_location
	.byte	145
	.byte	120
	.byte	30                              # DW_AT_name
	.byte	0                               # DW_AT_decl_file
	.byte	8                               # DW_AT_decl_line
	.long	327                             # DW_AT_type
	.byte	0                               # End Of Children Mark
	.byte	7                               # Abbrev [7] 0x143:0x4 DW_TAG_base_type
	.byte	17                              # DW_AT_name
	.byte	5                               # DW_AT_encoding
	.byte	8                               # DW_AT_byte_size
	.byte	7                               # Abbrev [7] 0x147:0x4 DW_TAG_base_type
	.byte	21                              # DW_AT_name
	.byte	4                               # DW_AT_encoding
	.byte	8                               # DW_AT_byte_size
	.byte	6                               # Abbrev [6] 0x14b:0x5 DW_TAG_pointer_type
	.long	336                             # DW_AT_type
	.byte	6                               # Abbrev [6] 0x150:0x5 DW_TAG_pointer_type
	.long	73                              # DW_AT_type
	.byte	7                               # Abbrev [7] 0x155:0x4 DW_TAG_base_type
	.byte	29                              # DW_AT_name
	.byte	4                               # DW_AT_encoding
	.byte	4                               # DW_AT_byte_size
	.byte	0                               # End Of Children Mark
.Ldebug_info_end0:
	.section	.debug_str_offsets,"",@progbits
	.long	128                             # Length of String Offsets Set
	.short	5
	.short	0
.Lstr_offsets_base0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"   # string offset=0
.Linfo_string1:
	.asciz	"s.c"                           # string offset=28
.Linfo_string2:
	.asciz	"/tmp/h1b/seeds"                # string offset=32
.Linfo_string3:
	.asciz	"names"                         # string offset=47
.Linfo_string4:
	.asciz	"char"                          # string offset=53
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"           # string offset=58
.Linfo_string6:
	.asciz	"calls"                         # string offset=78
.Linfo_string7:
	.asciz	"int"                           # string offset=84
.Linfo_string8:
	.asciz	"counter"                       # string offset=88
.Linfo_string9:
	.asciz	"origin"                        # string offset=96
.Linfo_string10:
	.asciz	"tag"                           # string offset=103
.Linfo_string11:
	.asciz	"x"                             # string offset=107
.Linfo_string12:
	.asciz	"y"                             # string offset=109
.Linfo_string13:
	.asciz	"short"                         # string offset=111
.Linfo_string14:
	.asciz	"point"                         # string offset=117
.Linfo_string15:
	.asciz	"hook"                          # string offset=123
.Linfo_string16:
	.asciz	"wide"                          # string offset=128
.Linfo_string17:
	.asciz	"long long"                     # string offset=133
.Linfo_string18:
	.asciz	"pick"                          # string offset=143
.Linfo_string19:
	.asciz	"main"                          # string offset=148
.Linfo_string20:
	.asciz	"scale"                         # string offset=153
.Linfo_string21:
	.asciz	"double"                        # string offset=159
.Linfo_string22:
	.asciz	"v"                             # string offset=166
.Linfo_string23:
	.asciz	"a"                             # string offset=168
.Linfo_string24:
	.asciz	"b"                             # string offset=170
.Linfo_string25:
	.asciz	"n"                             # string offset=172
.Linfo_string26:
	.asciz	"argc"                          # string offset=174
.Linfo_string27:
	.asciz	"argv"                          # string offset=179
.Linfo_string28:
	.asciz	"f"                             # string offset=184
.Linfo_string29:
	.asciz	"float"                         # string offset=186
.Linfo_string30:
	.asciz	"d"                             # string offset=192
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
	.long	.Linfo_string30
	.section	.debug_addr,"",@progbits
	.long	.Ldebug_addr_end0-.Ldebug_addr_start0 # Length of contribution
.Ldebug_addr_start0:
	.short	5                               # DWARF version number
	.byte	4                               # Address size
	.byte	0                               # Segment selector size
.Laddr_table_base0:
	.long	names
	.long	main.calls
	.long	counter
	.long	origin
	.long	.Lfunc_begin0
	.long	.Lfunc_begin1
	.long	.Lfunc_begin2
	.long	.Lfunc_begin3
	.long	.Lfunc_begin4
.Ldebug_addr_end0:
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
	.addrsig
	.addrsig_sym hook
	.addrsig_sym wide
	.addrsig_sym pick
	.addrsig_sym printf
	.addrsig_sym scale
	.addrsig_sym names
	.addrsig_sym main.calls
	.addrsig_sym counter
	.addrsig_sym origin
	.section	.debug_line,"",@progbits
.Lline_table_start0:
