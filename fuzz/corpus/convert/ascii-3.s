3.ascii "Hello, world!\12\0"
.ascii "ab"
.ascii "ab\
.ascii "a\0
.ascii "ab
.ascii "\17777777777\20000000000\77777777777"
.ascii "tab\t\"q\"\\"
.ascii
"next line"
.ascii "ab"