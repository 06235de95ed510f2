// Registers as the .cfi_* directives name them, by their DWARF numbers on
// the format's machine (x86/registers.hpp holds a column of them per machine).
#pragma once

#include <cstdint>
#include <string_view>

#include "modern/core/directive_context.hpp"
#include "x86/machine.hpp"

namespace quorvex::modern {

// The DWARF number of the machine's stack pointer: the register numbered 4
// of its address width (esp, rsp), which the CFA is at a procedure's start.
int stack_pointer_column(const x86::machine& machine);

// A register operand of a .cfi_* directive: "%ebp", "ebp" or a DWARF number,
// as gas reads it; -1 for a register without a DWARF number.
std::int64_t dwarf_register(directive_context& p, std::string_view text);

}  // namespace quorvex::modern
