# Macros: parameters by position and by name, defaults, :req, :vararg, "\@",
# "\()", .exitm and .purgem, names in any case, a macro named as an
# instruction, macros that define and call macros.
	.data
	.macro pair a, b=7
	.byte \a, \b
	.endm
	pair 1, 2
	pair 3
	pair 4,
	pair b=5 a=6
	pair 8 9
	.macro need x:req, rest:vararg
	.byte \x
	.byte \rest
	.endm
	need 10, 11, 12, 13
	# "\@" counts the macros executed before this one.
	.macro count
	.byte \@
	.endm
	count
	COUNT
	Count
	# "\()" ends a parameter's name where a name goes on.
	.macro label_of p
lab_\p\()_end:
	.long lab_\p\()_end
	.byte \p\()0
	.endm
	label_of 3
	# A quoted argument loses its quotes; a string in the body keeps its own.
	.macro text s
	.ascii "\s"
	.endm
	text "a b"
	.macro early n
	.byte 40
	.if \n
	.exitm
	.endif
	.byte 41
	.endm
	early 1
	early 0
	# Recursion that ends.
	.macro down n
	.byte \n
	.if \n
	down \n-1
	.endif
	.endm
	down 3
	# A macro that defines another; .purgem lets the name be defined anew.
	.macro outer
	.macro inner
	.byte 50
	.endm
	.endm
	outer
	inner
	.purgem inner
	.macro inner
	.byte 51
	.endm
	inner
	# A macro named as an instruction takes its place.
	.text
	.macro ret
	nop
	.endm
	ret
	.purgem ret
	ret
	# Labels unique to each call.
	.macro spin
1\@:	decl %ecx
	jnz 1\@b
	.endm
	spin
	spin
