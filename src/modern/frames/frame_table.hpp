// The call-frame rows of a file as its .cfi_* directives give them: per
// procedure (.cfi_startproc to .cfi_endproc) its places, what its CIE holds
// and the bytes of its program. The pass streams, so the rows are held to the
// end of the input, where frames/frame_text.hpp writes them as .eh_frame: a
// few words per procedure and its program's bytes, one shared buffer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modern/core/directive_context.hpp"
#include "modern/core/offset_bounds.hpp"
#include "modern/frames/call_frame_codes.hpp"
#include "x86/machine.hpp"

namespace quorvex::modern {

// An advance of the location from one place to the next, the places being
// generated labels ("??N", by N). The forms are the ones the distance may
// need as far as the pass's bounds prove it: bit 0 for a distance of 0 (no
// bytes), bit i + 1 for ADVANCE_FORMS[i]; one bit set is a form known now.
struct frame_advance {
  std::uint32_t at;  // its place among the program bytes (frame_table::bytes)
  std::uint32_t from;
  std::uint32_t to;
  std::uint8_t forms;
};

struct frame_procedure {
  std::uint32_t start = 0;  // the labels of .cfi_startproc and .cfi_endproc
  std::uint32_t end = 0;
  // Its program among the table's bytes, and the end of its first part: the
  // operations before the first advance, .cfi_remember_state,
  // .cfi_restore_state or .cfi_escape, of which a CIE may hold the first ones.
  std::uint32_t program_begin = 0;
  std::uint32_t initial_end = 0;
  std::uint32_t program_end = 0;
  std::uint32_t advance_begin = 0;  // its advances among the table's
  std::uint32_t advance_end = 0;
  std::uint32_t personality = 0;  // one more than its index among the personalities; 0: none
  std::uint8_t personality_encoding = pointer_encoding::omit;
  std::uint8_t lsda_encoding = pointer_encoding::omit;
  std::uint8_t return_column = 0;
  bool signal_frame = false;
  std::string lsda;  // the LSDA's address in NASM's spelling
  // One more than the index of the link-once section it lies in, whose
  // frames gas writes apart (frames/frame_text.hpp); 0: in the file's .eh_frame.
  std::uint32_t link_once_section = 0;
};

class frame_table {
 public:
  // Reads a .cfi_* directive: name with its '.', and the text after it.
  // Lines that write nothing (.cfi_sections without .eh_frame) count as the
  // family's dropped kind dropped_kind.
  void read(directive_context& p, std::string_view name, std::string_view arguments, int dropped_kind);
  // At the end of the input: refuses a procedure still open.
  void finish(directive_context& p) const;

  std::span<const frame_procedure> procedures() const { return procedures_; }
  std::string_view bytes() const { return bytes_; }
  std::span<const frame_advance> advances() const { return advances_; }
  std::string_view personality(std::uint32_t number) const { return personalities_[number - 1]; }

 private:
  // The place a label marks: its number, section and bounds.
  struct place {
    std::uint32_t label = 0;  // 0: none yet
    std::size_t section = 0;
    offset_bounds bounds;
  };
  frame_procedure& open_procedure(directive_context& p, std::string_view name);
  // The label of the current place: the last one when nothing came since it.
  place current_place(directive_context& p);
  // Moves the open procedure's location here, with an advance when it moved.
  void advance_here(directive_context& p);
  void start_procedure(directive_context& p, std::string_view arguments);
  void end_procedure(directive_context& p);
  void read_pointer(directive_context& p, std::string_view arguments, bool personality);
  void read_sections(std::string_view arguments);
  // Appends the operation of one directive to the open procedure's program.
  // kind: the directive's row among the ones the table reads.
  void add_operation(directive_context& p, int kind, std::string_view arguments);
  // A CFA rule (with a register, or -1 for none) and a register's slot, in
  // the form gas picks for the offset.
  void set_cfa_offset(std::uint8_t op, std::uint8_t signed_op, std::int64_t offset, std::int64_t dwarf_register,
                      const x86::machine& machine);
  void add_register_offset(std::int64_t dwarf_register, std::int64_t offset, const x86::machine& machine);
  void end_initial_part();
  std::int64_t read_register(directive_context& p, std::string_view& arguments, std::string_view name);
  void put_uleb(std::int64_t value);
  void put_sleb(std::int64_t value);

  std::vector<frame_procedure> procedures_;
  std::string bytes_;
  std::vector<frame_advance> advances_;
  std::vector<std::string> personalities_;
  place last_label_;  // the label written last
  // The open procedure's state: its location, its CFA offset (which
  // .cfi_adjust_cfa_offset and .cfi_rel_offset count from) and the offsets
  // .cfi_remember_state saved.
  bool open_ = false;
  bool in_initial_part_ = false;
  long start_line_ = 0;
  place location_;
  std::int64_t cfa_offset_ = 0;
  std::vector<std::int64_t> saved_offsets_;
  // .cfi_sections: whether .eh_frame is asked for.
  bool eh_frame_ = true;
};

}  // namespace quorvex::modern
