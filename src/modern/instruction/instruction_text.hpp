// One AT&T instruction statement in NASM's spelling.
#pragma once

#include <string>
#include <string_view>

#include "modern/core/statement_context.hpp"
#include "modern/instruction/instruction_length.hpp"
#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

// Appends the NASM text of one AT&T instruction statement (prefixes, mnemonic and operands; no
// label, no comment, no line end). Throws statement_error for a form NASM cannot write with the
// same meaning. Sets written to what the pass learns of it beside its text:
// its length bound, and whether it is a jump to one label.
void append_instruction(std::string_view statement, statement_context& ctx, nasm_text& out,
                        written_instruction& written);

}  // namespace quorvex::modern
