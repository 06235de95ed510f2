2MOVL %EAX,%EBX
movl %eax,,%ebx
movl ,%eax
movl %eax,%ebx,%ecx
lcall
movzbl
movzbl %al,%eax
movsbw (%esi),%ax
lcall $0x10,$0x20
ljmp *4(%eax)
fnstcw _foo
call far _x
