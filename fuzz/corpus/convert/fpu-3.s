3fld %st( 1 )
faddp %st(1),%st
fstpl -8(%ebp)
fildll (%esp)
fxch %st(3
