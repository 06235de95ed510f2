// Call-frame information on the ELF formats: the .cfi_* directives are
// read into the family's frame table and written as .eh_frame at the end.
#pragma once

#include <memory>
#include <string_view>

#include "modern/core/object_format.hpp"
#include "modern/frames/frame_table.hpp"

namespace quorvex::modern {

struct elf_family_state final : object_family_state {
  frame_table frames;
};

std::unique_ptr<object_family_state> make_elf_state();

// The handler of the .cfi_ prefix row; dropped_kind counts the lines no
// .eh_frame is written for.
void call_frame_directive(directive_context& p, std::string_view arguments, int dropped_kind);

// The finish hook: the open procedure refused, the table written.
void write_call_frames(directive_context& p);

}  // namespace quorvex::modern
