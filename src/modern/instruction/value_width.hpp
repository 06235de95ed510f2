// The width gas gives a displacement or an immediate whose value it does not
// know when it reads the line. gas sizes such a value in full (a 32-bit
// displacement, an immediate of the operation's size) and never shrinks it,
// where NASM, which knows the value in the end, takes 8 bits for a small
// one. The one shape where that matters is the difference of two labels,
// "leal .Lend-.Lp(%ebx), %eax" or "addl $.Lend-.Lp, %eax": its value is a
// number for NASM, and gas knows it only when both labels lie, already
// defined, in one run of fixed bytes of one section (no jump gas relaxes and
// no alignment between them). A lone name is a relocation, 32 bits for both,
// unless a .set after the line makes it a number ("late(%eax)" before
// ".set late, 8"): gas wrote it in full, NASM would write it by its value.
#pragma once

#include <string_view>

#include "modern/core/statement_context.hpp"

namespace quorvex::modern {

// Whether gas writes gas_expression in full width here: a difference of two
// names (numbers and parentheses aside, no relocation suffix) that ctx says
// gas does not know yet.
bool gas_sizes_in_full(std::string_view gas_expression, statement_context& ctx);

// The one name of gas_expression, numbers added to it or taken from it, or
// empty for another shape (a numeric label or "." among them).
std::string_view lone_name(std::string_view gas_expression);

}  // namespace quorvex::modern
