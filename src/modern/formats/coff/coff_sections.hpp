// How COFF section names and flag letters become NASM section attributes, and
// how NASM's win32 section line writes them.
#pragma once

#include <string>
#include <string_view>

#include "modern/core/section_table.hpp"
#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

class directive_context;

// gas's COFF section names, letters and COMDAT selection words.
extern const section_rules COFF_SECTIONS;

// " code align=4", " rdata align=4", ...: NASM's kind word for what the flags
// made of the section and gas's starting alignment. Throws statement_error for
// writable code, which NASM's win32 output cannot make, and for a COMDAT copy
// that is not read-only data.
void append_coff_section_attributes(const section_state& section, nasm_text& out);

// A COMDAT copy is written as a plain section whose symbols stay local (NASM
// refers to its own symbols through their sections, so a reference into a copy
// the linker drops would point at nothing). Every object then keeps its own
// copy: the same for read-only data, not for code, whose address a program may
// compare, nor for data it writes. Throws statement_error for those.
void check_comdat_copy(const section_state& section);

// .linkonce [SELECTION]: the current section becomes a COMDAT copy (a one_only
// section stays what it is).
void coff_link_once(directive_context& p, std::string_view arguments, int unused);

}  // namespace quorvex::modern
