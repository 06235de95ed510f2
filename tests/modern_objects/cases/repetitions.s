# .rept, .irp and .irpc, nested, in macros, and inside conditionals.
	.data
	.rept 3
	.byte 1
	.endr
	.rept 0
	.byte 99
	.endr
	.set n, 2
	.rep n * 2
	.short 2
	.endr
	.irp r, 3, 4 5
	.byte \r
	.endr
	.irp r
	.byte 6\r
	.endr
	.irpc c, 789
	.byte \c
	.endr
	.irep v, "10"
	.byte \v
	.endr
	# Nested: the inner one ends first.
	.rept 2
	.irp x, 11, 12
	.rept 2
	.byte \x
	.endr
	.endr
	.endr
	# In a macro, a parameter gives the count; an .exitm leaves the innermost
	# expansion, here the .irp, and the macro goes on.
	.macro fill k, v
	.rept \k
	.byte \v
	.endr
	.endm
	fill 3, 13
	.macro stop_at m
	.irp i, 14, 15, 16
	.byte \i
	.if \i == \m
	.exitm
	.endif
	.endr
	.byte 17
	.endm
	stop_at 15
	.rept 3
	.byte 18
	.exitm
	.endr
	.if 0
	.rept 5
	.byte 99
	.endr
	.endif
	.text
	.irp reg, eax, ebx, ecx
	pushl %\reg
	.endr
	.irp reg, ecx, ebx, eax
	popl %\reg
	.endr
	ret
