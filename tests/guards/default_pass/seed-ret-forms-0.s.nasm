ret
ret 
movsb 
cbw 
cwde
cwd
cdq
movsd
ret 

@@@@ messages

@@@@ console

@@@@ status 0
