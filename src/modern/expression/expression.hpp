// gas expressions (operand displacements, immediates, data values) in NASM's spelling.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "modern/text/nasm_text.hpp"
#include "modern/core/statement_context.hpp"

namespace quorvex::modern {

// Where an expression stands: alone; as the last term of a sum NASM reads on
// its left ("[ebx+" ... "]"), where an operator binding more loosely than '+'
// needs parentheses; or as the target of a direct call or jump, the one place
// NASM writes @PLT.
enum class expression_place { alone, sum_term, branch_target };

// Appends the NASM form of a gas expression: symbols through append_nasm_name (each noted with
// ctx.note_use), '.' as '$', gas numbers (0x1f, 017 octal, 0b101, 'c' character constants) in
// forms NASM reads the same, operators with gas's precedence made explicit, relocation suffixes
// (sym@GOTOFF, @GOT, @PLT, @GOTPC, @TLSGD, @NTPOFF, ...) read into a suffix, and what the format's
// relocation rows write for it (NASM's wrt form).
// Throws statement_error for what the format cannot express. Gives the gas
// name when the expression is one symbol, alone or plus or minus a number,
// with no relocation suffix (the symbol an absolute field refers to), and
// nothing otherwise.
std::string_view append_expression(std::string_view gas_expression, statement_context& ctx, nasm_text& out,
                                   expression_place place = expression_place::alone);

// gas's value of an absolute expression (numbers, operators, brackets), as its 64 bits
// read with the sign; nothing when it names a symbol or '.', or divides by zero.
// Throws statement_error for text that is no expression.
std::optional<std::int64_t> absolute_value(std::string_view gas_expression, statement_context& ctx);

}  // namespace quorvex::modern
