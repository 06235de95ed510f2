// loop, loope, loopne, jcxz and jecxz have only an 8-bit displacement, and
// NASM writes it without a word where gas would not: a label of another
// section is a relocation against that section, its offset the addend in
// the one byte, which NASM cuts to eight bits where gas stops; and a global
// or weak label of the jump's own section gas relocates against the symbol,
// where NASM resolves the distance and stops when it is out of reach. Both
// become a FATAL at the jump's line unless the places the pass has bounded
// prove the byte holds the value. A local label of the jump's own section
// out of reach stops gas and NASM alike, at that line. Where NASM's output
// relocates no byte (COFF), a jump to anything but a label of its own
// section is refused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "modern/core/offset_bounds.hpp"
#include "modern/core/symbol_table.hpp"

namespace quorvex::modern {

// A jump to the label name, defined in label_section at label (section 0:
// still to come, the jump kept in waiting unless one is there). Gives the
// reason of a refusal at the jump's line, or an empty one; a jump in the
// label's section whose reach the places do not prove sets unreached (when
// 0) to its line, for the end to refuse should the label be global.
std::string short_jump_refusal(std::string_view name, short_jump_place& waiting, std::uint32_t label_section,
                               offset_bounds label, const short_jump_place& jump, long& unreached,
                               bool byte_relocations);

// The waiting jump at its label, just defined: the same, for waiting.line.
std::string waiting_jump_refusal(std::string_view name, const short_jump_place& waiting,
                                 std::uint32_t label_section, offset_bounds label, long& unreached,
                                 bool byte_relocations);

// The reason a loop or jcxz to an expression of what ("several symbols") is refused.
std::string expression_jump_reason(std::string_view what);

// A loop or jcxz to an expression naming the symbol name, whose facts are
// target: the reason it is refused now, or an empty one, when it may wait
// for the end to see whether the file defines the name (the expression an
// addend to an undefined name's relocation, as gas writes it).
std::string expression_jump_refusal(std::string_view name, symbol_facts& target, long line, bool byte_relocations);

// At the end: the reason target's nearest unproven jump (at
// target.unreached_short_jump_line) is refused, target being global or weak,
// or, without byte relocations, the one waiting for a label that never came
// (at target.waiting_short_jump.line), or the one to an expression naming
// it, target being defined (at target.expression_short_jump_line); or an
// empty one.
std::string unreached_jump_refusal(std::string_view name, const symbol_facts& target, bool byte_relocations);

}  // namespace quorvex::modern
