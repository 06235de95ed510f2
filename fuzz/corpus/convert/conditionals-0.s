4	.data
	.set n, 2
	.if n * 2 == 4 && (1 < 2)
	.byte 1
	.elseif 1
	.byte 2
	.else
	.byte 3
	.endif
	.ifdef n
	.ifndef m
	.ifc a,b
	.ifeqs "a", "a"
	.endif
	.endif
	.endif
	.endif
	.ifb
	.ifnb x
	.endif
	.endif
	.if 0
	.if 1/0
	.endif
	.endif
