# How statements are split: comments of both kinds, ';', labels, strings.
	.text		# a comment after a directive
a: b:	ret		# two labels, then an instruction
c:	nop; nop; ret	# three instructions on one line
/* a block comment
   over lines */	nop
d:	/* inline */ ret /* and after */
# %bb.0:
#APP
	nop
#NO_APP
	.data
s:	.ascii "a;b#c/*d*/"; .byte 1 # ; not a separator here
	.byte ';', '#, '/
e: .long 1 ; f: .long 2
