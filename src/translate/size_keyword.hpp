// The size keywords ("DWORD ", "BYTE PTR " ...) in front of operands whose size
// the assembler cannot tell by itself.
#pragma once

#include <string_view>

#include "lex/sink.hpp"
#include "translate/operand.hpp"

namespace quorvex {

// Writes the keyword for size_letter ('\0' when there is none) after mnemonic,
// or nothing.
void emit_size_keyword(sink& out, char size_letter, std::string_view mnemonic);

// Writes the keyword that an operand of this kind needs, or nothing.
void emit_operand_size(sink& out, std::string_view mnemonic, char size_letter, operand_kind kind);

}  // namespace quorvex
