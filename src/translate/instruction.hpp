// Instruction lines: the mnemonic's Intel name, the operands in Intel order and
// the size keywords each dialect needs.
#pragma once

#include <cstddef>

#include "lex/sink.hpp"
#include "lex/source.hpp"

namespace quorvex {

// word is the mnemonic (writable, TOKEN_SIZE) of length characters, delimiter
// the character that ended it.
// Returns 0 when the mnemonic was ended by the end of input, -1 otherwise.
int translate_instruction(source& in, sink& out, char* word, std::size_t length, int delimiter);

}  // namespace quorvex
