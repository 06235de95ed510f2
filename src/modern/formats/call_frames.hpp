// Call-frame information on the formats whose compilers write DWARF's (ELF,
// and mingw's 32-bit COFF, whose unwinder reads .eh_frame too): the .cfi_*
// directives are read into the family's frame table and written as .eh_frame
// at the end.
#pragma once

#include <memory>
#include <string_view>

#include "modern/core/object_format.hpp"
#include "modern/frames/frame_table.hpp"

namespace quorvex::modern {

// The state of a family that writes .eh_frame, or the part of it that does.
struct call_frame_state : object_family_state {
  frame_table frames;
};

std::unique_ptr<object_family_state> make_call_frame_state();

// The handler of the .cfi_ prefix row; dropped_kind counts the lines no
// .eh_frame is written for.
void call_frame_directive(directive_context& p, std::string_view arguments, int dropped_kind);

// The finish hook: the open procedure refused, the table written.
void write_call_frames(directive_context& p);

}  // namespace quorvex::modern
