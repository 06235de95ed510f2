mov 	eax,	DWORD [-0x10+ebp]
mov 	eax,	gs:_x
lea 	ebx,	[eax]
lea 	ebx,	[eax*4]
lea 	ebx,	[eax]
lea 	ecx,	[eax+ebx*]
mov 	DWORD [4+eax]
mov 	eax # c
mov 	ebx,	eax 
mov 	ebx,	DWORD [eax]
lea 	ecx,	[eax +ebx *4 ]
mov 	edx,	DWORD [_tab+eax*4]
mov 	eax,	DWORD [LC0+4+ebx+ecx*8]
mov 	eax,	DWORD _x+8
mov 	DWORD [-4+ebp],	-1
mov 	eax,	01Fh
 

@@@@ messages

@@@@ console

@@@@ status 0
