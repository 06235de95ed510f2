db "Hello, world!", 0Dh, 0Ah, "", 0, ""
db "ab"
db "ab\
db "a", 0, "
db "ab
db "", 2147483647, "", -2147483648, "", -1, ""
db "tab", 9, "", 34, "q", 34, "\"
 ; .ascii
"next 	line"
db "ab" 

@@@@ messages

@@@@ console

@@@@ status 0
