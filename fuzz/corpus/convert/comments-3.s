3/* c */ movl %eax,%ebx
/* x */
/* multi
line */
ret
movl/*x*/ %eax,%ebx
*/ ret
/ comment
// comment
#APP
