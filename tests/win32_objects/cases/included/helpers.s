# Included by include.s, found under the cases' directory (-I): a function
# and a macro the includer calls after it.
	.macro	clear reg
	xorl	%\reg, %\reg
	.endm
	.text
_helper:
	clear	eax
	ret
