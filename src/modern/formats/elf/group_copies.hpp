// ELF's COMDAT groups at the end of the input. NASM writes no group, so every
// object keeps its copy of a group's sections, and the weak symbols defined in
// them are weak globals (core/symbol_table.hpp): the linker binds every
// reference through the symbol to one copy, the first object's.
#pragma once

#include "modern/core/directive_context.hpp"

namespace quorvex::modern {

// A weak symbol alone in a @nobits group section, its bytes all its size (a
// static local, a guard variable, a template's static member), becomes a
// common of that size and the section's alignment (not a hidden or a
// thread-local one, which a common cannot be): every reference to a
// common goes through the symbol, @GOTOFF too. Then a @GOTOFF access to the
// value of a weak copy of writable data (or to an address past its start),
// or a %rip-relative access past its start, is refused, naming its line:
// NASM relocates it against this file's section, so it would read this
// file's copy, not the one the linker keeps. A read-only copy (code, a
// vtable, typeinfo) holds the same bytes in every object, so reaching this
// file's is no fault.
void settle_group_copies(directive_context& context);

}  // namespace quorvex::modern
