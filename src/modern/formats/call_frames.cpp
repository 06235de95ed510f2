/*
 * Feeds each call-frame directive into one frame table held in the family's state, which a last
 * step checks and writes out whole.
 */
#include "modern/formats/call_frames.hpp"

#include "modern/frames/frame_text.hpp"
#include "modern/text/gas_characters.hpp"

namespace quorvex::modern {

std::unique_ptr<object_family_state> make_call_frame_state() { return std::make_unique<call_frame_state>(); }

void call_frame_directive(directive_context& p, std::string_view arguments, int dropped_kind) {
  // The statement starts with the directive's name.
  std::string_view statement = p.statement();
  // The name ends at the first blank, or at the statement's end without one: ".cfi_offset 8, -8"
  // gives 11, ".cfi_endproc" its full 12.
  std::size_t name_end = 0;
  while (name_end < statement.size() && !is_blank(statement[name_end])) ++name_end;
  p.family_state<call_frame_state>().frames.read(p, statement.substr(0, name_end), arguments, dropped_kind);
}

void write_call_frames(directive_context& p) {
  const frame_table& frames = p.family_state<call_frame_state>().frames;
  // Comes before the append, so that a procedure still open is refused before any of the table is
  // written.
  frames.finish(p);
  append_eh_frame(frames, p);
}

}  // namespace quorvex::modern
