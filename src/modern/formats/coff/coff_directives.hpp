// The directives only COFF has, as mingw GCC and clang write them for 32-bit
// Windows.
#pragma once

#include <string_view>

namespace quorvex::modern {

class pass;

// .def NAME; .scl CLASS; .type TYPE; .endef: debugger information, counted as
// dropped lines of the parameter's kind, except that storage class 2 (external)
// makes NAME global, as gas does with or without a .globl.
void coff_symbol_definition(pass& p, std::string_view arguments, int kind);
void coff_storage_class(pass& p, std::string_view arguments, int kind);
void coff_definition_detail(pass& p, std::string_view arguments, int kind);
void coff_definition_end(pass& p, std::string_view arguments, int kind);

// .comm NAME, SIZE[, POWER]: COFF counts the alignment as a power of two, and
// gas passes it to the linker in .drectve ("-aligncomm:NAME,POWER").
void coff_common_symbol(pass& p, std::string_view arguments, int unused);

}  // namespace quorvex::modern
