MOVL 	EBX,	EAX
mov 	ebx,	eax
mov 	eax,
mov 	ecx,	ebx,	eax
lcall
movzbl
movzx 	eax,	al
movsx 	ax,	BYTE [esi]
call far  	020h,	010h
jmp far  	DWORD [4+eax]
fnstcw 	[_foo]
call 	$far _x
 

@@@@ messages

@@@@ console

@@@@ status 0
