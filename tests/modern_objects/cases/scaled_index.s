# An index of scale 1 or 2 with no base beside a symbol and a number: gas's SIB
# byte has no base (NASM would make eax*2 eax+eax, eax*1 a base).
	.text
	movzwl	table+2(,%eax,2), %ecx
	movl	table-2(,%eax,2), %ecx
	movl	ext+4(,%edx,1), %ecx
	movl	.LC0+8(,%ecx,2), %eax
	leal	table+2(,%eax,2), %ecx
	movl	%fs:table+2(,%eax,2), %ecx
	movl	table+2(,%eax,2), %ecx
	movl	table(,%eax,2), %ecx
	movl	table+2(%ebx,%eax,2), %ecx
	.data
table:	.long	0, 1
.LC0:	.long	2
	.section	.note.GNU-stack,"",@progbits
