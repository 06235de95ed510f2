# Storage classes, decorated names, import thunks, aliases and common symbols.
	.text
	.def	_external_class;	.scl	2;	.type	32;	.endef
_external_class:
	ret
	.def	_static_class;	.scl	3;	.type	32;	.endef
_static_class:
	ret
	.globl	_sfun@12
	.def	_sfun@12;	.scl	2;	.type	32;	.endef
_sfun@12:
	call	@ffun@8
	call	*__imp__GetTickCount@0
	movl	__imp__GetTickCount@0, %eax
	pushl	$_sfun@12
	ret	$12
	.globl	@ffun@8
@ffun@8:
	call	_static_class
	jmp	_puts
	.set	_alias, _external_class
	.globl	_alias
	.def	_declared_only;	.scl	2;	.type	32;	.endef
	.comm	_aligned_common, 32, 5
	.comm	_plain_common, 12
	.lcomm	_local_room,16,16
	.lcomm	_small_room,4,4
	.data
	.long	_aligned_common, _plain_common, _local_room, _small_room
	.def	@feat.00;
	.scl	3;
	.type	0;
	.endef
	.globl	@feat.00
.set @feat.00, 1
