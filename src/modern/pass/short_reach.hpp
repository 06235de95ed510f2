// loop, loope, loopne, jcxz and jecxz have only an 8-bit displacement, and
// NASM writes it without a word where gas would not: a label of another
// section is a relocation against that section, its offset the addend in
// the one byte, which NASM cuts to eight bits where gas stops; and a global
// or weak label of the jump's own section gas relocates against the symbol,
// where NASM resolves the distance and stops when it is out of reach. Both
// become a FATAL at the jump's line unless the places the pass has bounded
// prove the byte holds the value. A local label of the jump's own section
// out of reach stops gas and NASM alike, at that line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "modern/core/offset_bounds.hpp"
#include "modern/core/symbol_table.hpp"

namespace quorvex::modern {

// Where a short-only jump is: its section (one more than the index), the
// place a two-byte jump with its end would start at, and its line.
struct short_jump {
  std::uint32_t section;
  offset_bounds start;
  long line;
};

// The jump to target (a name): checked now if its label came before, else
// kept on target for its label. Gives the reason of a refusal at the jump's
// line, or an empty one.
std::string note_short_jump(std::string_view name, symbol_facts& target, const short_jump& jump);

// target's label, just defined: the reason the kept jump to it is refused
// (at target.short_jump_line), or an empty one.
std::string check_short_jumps_at_label(std::string_view name, symbol_facts& target);

// At the end, target global or weak: the reason its nearest unproven jump
// (line in target.unreached_short_jump_line) is refused, or an empty one.
std::string check_short_jumps_at_end(std::string_view name, const symbol_facts& target);

}  // namespace quorvex::modern
