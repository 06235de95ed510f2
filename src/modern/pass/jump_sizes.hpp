// Jump sizes written where they are provable. gas relaxes each jump to a
// label of its own section: it starts short and grows the ones whose target
// lies out of reach, until none does. The pass follows where each place may
// lie (core/offset_bounds.hpp) with every instruction's length bound, and a
// jump whose target is within reach of the short form under the largest
// lengths is short for gas too, one out of reach under the smallest lengths
// near: NASM is told so ("short", "near") and need not settle it in passes of
// its own. The rest stay as NASM settles them.
//
// A backward target's place is known when the jump is written. A forward one
// is known only at the end: the pass writes a mark before the target with the
// jump's own place, and the copy of the text under the declarations replaces
// it with the size the target's place gives (pass/own_section_branches.hpp).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "lex/sink.hpp"
#include "modern/core/offset_bounds.hpp"
#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

enum class jump_size : std::uint8_t { left, short_form, near_form };

// The place of a label forward jumps go to; section 0 when no label of a
// section defined it, or gas leaves its jumps to the linker.
struct jump_target {
  std::uint32_t section = 0;  // one more than the section's index
  offset_bounds offset;
  std::uint64_t marks_before = 0;  // the jump marks the text holds before the label
  // The jump just before the label was sized by the pass, and the places
  // after the label were tightened by its size.
  bool sized_at_pass = false;
  // A weak symbol's label: gas writes every jump to it in its near form,
  // with a relocation, since another definition may take its place.
  bool weak = false;
  std::uint32_t region = 0;  // the alignments of its section before the label
};

// A forward jump's mark as the text carries it.
struct jump_mark {
  std::uint32_t target = 0;   // the target entry's index
  std::uint32_t section = 0;  // one more than the jump's section's index
  offset_bounds start;
  int long_length = 0;
  std::uint32_t region = 0;  // the alignments of its section before the jump
};

// An open backward jump's mark as the text carries it.
struct open_jump_mark {
  // One more than the index of the label's target entry (whose weak flag the
  // end of the pass sets), or 0 for a label that cannot be weak.
  std::uint32_t entry = 0;
  std::uint32_t section = 0;  // one more than the jump's section's index
  std::uint32_t region = 0;   // the alignments of its section before the jump
};

// The size gas gives a jump that starts at `start` to a target at `target`
// before it, in the same section.
jump_size backward_jump_size(offset_bounds start, offset_bounds target);
// The same for a target after it; long_length is the jump's near form's (5 or 6).
jump_size forward_jump_size(offset_bounds start, int long_length, offset_bounds target);

// NASM's word for a size, with the blank after it; empty for one left to NASM.
std::string_view jump_size_word(jump_size size);

// Appends the mark of a forward jump.
void append_jump_mark(nasm_text& out, const jump_mark& mark);

// Reads the mark at the front of text (text starts with TEXT_MARK): the bytes
// it took, or 0 when text holds no whole mark.
std::size_t read_jump_mark(std::string_view text, jump_mark& mark);

// The mark of a backward jump to a label of its own section that the bounds
// leave open, where its size word goes. The copy writes the size the check
// finds (pass/open_jumps.hpp).
void append_open_jump_mark(nasm_text& out, const open_jump_mark& mark);
// Reads such a mark at the front of text, as read_jump_mark does.
std::size_t read_open_jump_mark(std::string_view text, open_jump_mark& mark);

}  // namespace quorvex::modern
