# Conditional assembly, evaluated where gas reads it: each taken branch writes
# a byte that tells which it was, a branch not taken writes nothing.
	.data
	.set four, 4
	five = four + 1
	.equ big, 1 << 40
	.if four == 4
	.byte 1
	.else
	.byte 99
	.endif
	.if five - 5
	.byte 99
	.elseif big >> 40
	.byte 2
	.elseif 1
	.byte 99
	.else
	.byte 99
	.endif
	# Nested, also inside a branch not taken, where nothing is evaluated.
	.if 0
	.if undefined_here / 0
	.byte 99
	.else
	.byte 99
	.endif
	.else
	.if 1
	.byte 3
	.endif
	.endif
	# Comparisons give -1, the logical operators 1; the precedences are gas's.
	.if (1 < 2) == -1 && (3 <> 3) == 0 && (2 || 0) == 1
	.byte 4
	.endif
	.if 1 + 2 * 3 == 7 && (1 | 2 + 1) == 4 && -8 / 3 == -2 && -8 % 3 == -2 && (~0 ! 1) == -1
	.byte 5
	.endif
	.ifeq four - 4
	.byte 6
	.endif
	.ifne four
	.byte 7
	.endif
	.ifge -1
	.byte 99
	.endif
	.ifgt 0
	.byte 99
	.endif
	.ifle 0
	.byte 8
	.endif
	.iflt -big
	.byte 9
	.endif
	# .ifdef: defined so far; a name only referenced is not defined.
	.long later
	.ifdef later
	.byte 99
	.endif
	.ifndef later
	.byte 10
	.endif
	.ifdef four
	.byte 11
	.endif
later:
	.ifdef later
	.byte 12
	.endif
	.ifnotdef later
	.byte 99
	.endif
	# Strings: bare for .ifc (blanks around them cut), in double quotes for .ifeqs.
	.ifc abc,abc
	.byte 13
	.endif
	.ifc a b , a b
	.byte 14
	.endif
	.ifc "a",a
	.byte 99
	.endif
	.ifnc abc,ABC
	.byte 15
	.endif
	.ifeqs "x y", "x y"
	.byte 16
	.endif
	.ifnes "x", "y"
	.byte 17
	.endif
	.ifb
	.byte 18
	.endif
	.ifnb x
	.byte 19
	.endif
	.ifb x
	.byte 99
	.endif
	# MRI's spellings.
	.if 0
	.byte 99
	.elsec
	.byte 20
	.endc
	# Labels and instructions in a branch not taken are never read.
	.text
	.if 0
never:	movl (%nosuchreg), %eax
	.frobnicate
	.else
	ret
	.endif
