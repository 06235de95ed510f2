// The directives only COFF has, as mingw GCC and clang write them for 32-bit
// Windows.
#pragma once

#include <string>
#include <string_view>

#include "modern/core/object_format.hpp"
#include "modern/formats/call_frames.hpp"

namespace quorvex::modern {

class directive_context;

// What COFF keeps from one statement to the next: the call frames, and the
// symbol a .def ... .endef block describes, empty outside one.
struct coff_state final : call_frame_state {
  std::string described_symbol;
};

// .def NAME; .scl CLASS; .type TYPE; .endef: debugger information, counted as
// dropped lines of the parameter's kind, except that storage class 2 (external)
// makes NAME global, as gas does with or without a .globl.
void coff_symbol_definition(directive_context& p, std::string_view arguments, int kind);
void coff_storage_class(directive_context& p, std::string_view arguments, int kind);
void coff_definition_detail(directive_context& p, std::string_view arguments, int kind);
void coff_definition_end(directive_context& p, std::string_view arguments, int kind);

// .comm NAME, SIZE[, POWER]: COFF counts the alignment as a power of two, and
// gas passes it to the linker in .drectve ("-aligncomm:NAME,POWER").
void coff_common_symbol(directive_context& p, std::string_view arguments, int unused);

}  // namespace quorvex::modern
