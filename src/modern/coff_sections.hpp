// How a section's attributes are written on NASM's win32 section line.
#pragma once

#include <string>

#include "modern/section_table.hpp"

namespace quorvex::modern {

// " code align=4", " rdata align=4", ...: NASM's kind word for what the flags
// made of the section and gas's starting alignment. Throws statement_error for
// writable code, which NASM's win32 output cannot make.
void append_coff_section_attributes(const section_state& section, std::string& out);

}  // namespace quorvex::modern
