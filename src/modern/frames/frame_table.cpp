/*
 * Turns .cfi_* directives into call-frame programs, one per procedure, held until frame_text.cpp
 * writes them out. frame_table::read looks the directive up and hands it to the function for its
 * kind: .cfi_startproc opens a procedure, the operations between append encoded bytes to one
 * shared buffer, and .cfi_endproc closes it. Advances are not encoded here: they are kept beside
 * the bytes as pairs of labels with their position in the buffer, since the distance may not be
 * known yet. The open procedure's location and CFA offset carry over from one directive to the
 * next, so directives must be read in source order. Unusable input is refused by throwing
 * statement_error.
 */
#include "modern/frames/frame_table.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "modern/frames/frame_registers.hpp"
#include "modern/text/arguments.hpp"
#include "modern/text/leb128.hpp"

namespace quorvex::modern {

namespace {

// The directives as gas's manual lists them, and what each does here.
enum class frame_directive : std::uint8_t {
  startproc, endproc, personality, lsda, sections,
  // Each of these is an operation at its place (an advance to it first).
  def_cfa, def_cfa_offset, adjust_cfa_offset, def_cfa_register, offset, rel_offset, restore,
  // register_rule stands for .cfi_register, register being a reserved word in C++.
  remember_state, restore_state, escape, undefined, same_value, register_rule, return_column, signal_frame,
};

struct frame_directive_row {
  std::string_view name;
  frame_directive kind;
};

// In the order of frame_directive, which indexes it.
constexpr std::array<frame_directive_row, 20> FRAME_DIRECTIVES = {{
    {".cfi_startproc", frame_directive::startproc},
    {".cfi_endproc", frame_directive::endproc},
    {".cfi_personality", frame_directive::personality},
    {".cfi_lsda", frame_directive::lsda},
    {".cfi_sections", frame_directive::sections},
    {".cfi_def_cfa", frame_directive::def_cfa},
    {".cfi_def_cfa_offset", frame_directive::def_cfa_offset},
    {".cfi_adjust_cfa_offset", frame_directive::adjust_cfa_offset},
    {".cfi_def_cfa_register", frame_directive::def_cfa_register},
    {".cfi_offset", frame_directive::offset},
    {".cfi_rel_offset", frame_directive::rel_offset},
    {".cfi_restore", frame_directive::restore},
    {".cfi_remember_state", frame_directive::remember_state},
    {".cfi_restore_state", frame_directive::restore_state},
    {".cfi_escape", frame_directive::escape},
    {".cfi_undefined", frame_directive::undefined},
    {".cfi_same_value", frame_directive::same_value},
    {".cfi_register", frame_directive::register_rule},
    {".cfi_return_column", frame_directive::return_column},
    {".cfi_signal_frame", frame_directive::signal_frame},
}};

// add_operation finds its row by casting the kind to an index, so a row out of place would pair a
// directive with another's name. A row left out fails too: the array fills up with zeroed rows,
// whose kind is startproc (0), and that matches at index 0 alone.
constexpr bool rows_in_kind_order() {
  for (std::size_t i = 0; i < FRAME_DIRECTIVES.size(); ++i) {
    if (static_cast<std::size_t>(FRAME_DIRECTIVES[i].kind) != i) return false;
  }
  return true;
}
static_assert(rows_in_kind_order());

// The result points into the static table and stays valid for the whole run; null means the name
// is not in it.
const frame_directive_row* find_frame_directive(std::string_view name) {
  // A short table, of which a name's length leaves two or three rows to compare.
  auto at = std::find_if(FRAME_DIRECTIVES.begin(), FRAME_DIRECTIVES.end(),
                         [name](const frame_directive_row& row) { return row.name == name; });
  return at == FRAME_DIRECTIVES.end() ? nullptr : &*at;
}

// Hands the argument back so that it can wrap next_argument in one expression; an empty argument
// counts as a missing one.
std::string_view required(std::string_view argument, std::string_view what) {
  if (argument.empty()) throw statement_error{"a missing " + std::string(what)};
  return argument;
}

void expect_end(std::string_view rest, std::string_view name) {
  if (!rest.empty()) throw statement_error{"more arguments than " + std::string(name) + " takes"};
}

// The forms an advance may take from a place at `from` to one at `to` in
// the same section: what lies between adds the same to both bounds' sides
// (pass/jump_sizes.hpp), and data of unknown size leaves the distance open.
std::uint8_t possible_forms(offset_bounds from, offset_bounds to) {
  // Bounds that would give a negative distance are cut to 0, as places in a section only move
  // forward.
  std::int64_t least = std::max<std::int64_t>(to.least - from.least, 0);
  std::int64_t most = to.most >= UNBOUNDED_OFFSET ? UNBOUNDED_OFFSET : to.most - from.most;
  // Bounds that contradict each other prove nothing, so the upper end is left open and more forms
  // stay possible.
  if (most < least) most = UNBOUNDED_OFFSET;
  std::uint8_t forms = least == 0 ? 1 : 0;
  std::int64_t shorter = 0;
  for (std::size_t i = 0; i < ADVANCE_FORMS.size(); ++i) {
    // Row i serves distances above the previous row's longest up to its own, and is kept when the
    // range least..most touches that span. With rows reaching 63 and 255, a distance of 10 to 100
    // sets bits 1 and 2 (forms 6), while 0 to 0 sets bit 0 alone (forms 1).
    if (least <= ADVANCE_FORMS[i].longest && most > shorter) forms |= static_cast<std::uint8_t>(2u << i);
    shorter = ADVANCE_FORMS[i].longest;
  }
  return forms;
}

// gas's sums and differences of offsets, which wrap rather than overflow.
std::int64_t wrapping_sum(std::int64_t a, std::int64_t b) {
  // Unsigned arithmetic is defined modulo 2^64, where a signed overflow would be undefined
  // behaviour.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t wrapping_difference(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// What directive_context::generated_label puts before the label's number.
constexpr std::string_view GENERATED_LABEL_PREFIX = "??";

}  // namespace

void frame_table::put_uleb(std::int64_t value) {
  for_each_leb128_byte(value, false, [this](std::uint8_t byte) { bytes_ += static_cast<char>(byte); });
}

void frame_table::put_sleb(std::int64_t value) {
  for_each_leb128_byte(value, true, [this](std::uint8_t byte) { bytes_ += static_cast<char>(byte); });
}

void frame_table::read(directive_context& p, std::string_view name, std::string_view arguments, int dropped_kind) {
  const frame_directive_row* row = find_frame_directive(name);
  if (row == nullptr) {
    throw statement_error{"\"" + std::string(name) + "\", a call-frame directive NASM's object cannot be given"};
  }
  // Handled before the eh_frame_ test below, because this directive is the one that can turn
  // .eh_frame on again after an earlier one turned it off.
  if (row->kind == frame_directive::sections) {
    read_sections(arguments);
    if (!eh_frame_) p.drop_line(dropped_kind);
    return;
  }
  // Only .debug_frame asked for: the mode drops the debug sections.
  if (!eh_frame_) return p.drop_line(dropped_kind);
  if (p.sections().current().dropped) throw statement_error{"a call-frame directive in a section the mode drops"};
  switch (row->kind) {
    case frame_directive::startproc: return start_procedure(p, arguments);
    case frame_directive::endproc:
      expect_end(arguments, name);
      return end_procedure(p);
    case frame_directive::personality: return read_pointer(p, arguments, true);
    case frame_directive::lsda: return read_pointer(p, arguments, false);
    // The remaining kinds each act on the open procedure; the kind's value doubles as the row
    // index there.
    default: return add_operation(p, static_cast<int>(row->kind), arguments);
  }
}

void frame_table::read_sections(std::string_view arguments) {
  bool eh_frame = false;
  while (!arguments.empty()) {
    std::string_view section = next_argument(arguments);
    if (section == ".eh_frame") {
      eh_frame = true;
    } else if (section != ".debug_frame") {
      throw statement_error{"a .cfi_sections section other than .eh_frame and .debug_frame"};
    }
  }
  // The choice holds for the whole table, so once a procedure exists a later .cfi_sections may
  // only repeat it: naming .eh_frame with or without .debug_frame passes, .debug_frame alone is
  // refused.
  if (!procedures_.empty() && eh_frame != eh_frame_) {
    throw statement_error{"a .cfi_sections that changes where the frames of the procedures before it go"};
  }
  eh_frame_ = eh_frame;
}

// Directives at one spot share a label, which lets advance_here tell by label numbers alone
// whether the location moved. With an unbounded upper bound, equal bounds don't prove equal
// places, so a new label is written then.
frame_table::place frame_table::current_place(directive_context& p) {
  offset_bounds bounds = p.record_place();
  std::size_t section = p.sections().current_index();
  // Nothing came since the last label when its place is this one exactly.
  if (last_label_.label != 0 && last_label_.section == section && bounds.least == last_label_.bounds.least &&
      bounds.most == last_label_.bounds.most && bounds.most < UNBOUNDED_OFFSET) {
    return last_label_;
  }
  std::string label = p.generated_label();
  std::uint32_t number = 0;
  std::from_chars(label.data() + GENERATED_LABEL_PREFIX.size(), label.data() + label.size(), number);
  p.out() += label;
  p.out() += ":\n";
  last_label_ = {number, section, bounds};
  return last_label_;
}

frame_procedure& frame_table::open_procedure(directive_context& p, std::string_view name) {
  if (!open_) throw statement_error{std::string(name) + " outside a procedure (.cfi_startproc to .cfi_endproc)"};
  // Advances and the procedure's length are written as differences of two labels, which an
  // assembler can only resolve within one section.
  if (p.sections().current_index() != location_.section) {
    throw statement_error{std::string(name) + " in another section than its procedure's .cfi_startproc on line " +
                          std::to_string(start_line_)};
  }
  // The reference lasts until start_procedure next grows the vector.
  return procedures_.back();
}

void frame_table::advance_here(directive_context& p) {
  place here = current_place(p);
  if (here.label == location_.label) return;
  // The position recorded is the buffer's current size, so this must run before the operation's
  // own bytes are appended; the writer then puts the advance just ahead of them.
  advances_.push_back({static_cast<std::uint32_t>(bytes_.size()), location_.label, here.label,
                       possible_forms(location_.bounds, here.bounds)});
  end_initial_part();
  // Set last, as the advance above starts from the old location.
  location_ = here;
}

void frame_table::end_initial_part() {
  // Only the first call for a procedure counts; later ones must not move the end of the part a CIE
  // may share.
  if (!in_initial_part_) return;
  in_initial_part_ = false;
  procedures_.back().initial_end = static_cast<std::uint32_t>(bytes_.size());
}

void frame_table::start_procedure(directive_context& p, std::string_view arguments) {
  if (open_) {
    throw statement_error{"a .cfi_startproc inside the procedure of line " + std::to_string(start_line_) +
                          ", which no .cfi_endproc closed"};
  }
  std::string_view word = next_argument(arguments);
  expect_end(arguments, ".cfi_startproc");
  if (!word.empty() && word != "simple") throw statement_error{"a .cfi_startproc argument other than simple"};
  const x86::machine& machine = *p.format().machine;
  // The argument checks are done by now, so a refused .cfi_startproc adds no procedure.
  place here = current_place(p);
  frame_procedure& procedure = procedures_.emplace_back();
  procedure.start = here.label;
  procedure.program_begin = static_cast<std::uint32_t>(bytes_.size());
  procedure.advance_begin = static_cast<std::uint32_t>(advances_.size());
  procedure.return_column = static_cast<std::uint8_t>(machine.dwarf_return_column);
  if (p.sections().current().link_once) {
    procedure.link_once_section = static_cast<std::uint32_t>(p.sections().current_index() + 1);
  }
  open_ = true;
  in_initial_part_ = true;
  start_line_ = p.line();
  location_ = here;
  cfa_offset_ = 0;
  saved_offsets_.clear();
  // "simple" leaves the program empty and the CFA offset at 0. Otherwise, with a data alignment of
  // -8, the first rule is stack pointer + 8 and the return address is at CFA - 8, stored factored
  // as 1. Going through the usual helpers also leaves cfa_offset_ at 8 for a following
  // .cfi_adjust_cfa_offset.
  if (word.empty()) {
    // gas's first rows of every procedure: the CFA is the stack pointer
    // before the call, and the return address lies just below it.
    set_cfa_offset(call_frame_op::def_cfa, call_frame_op::def_cfa_sf, -machine.data_alignment,
                   stack_pointer_column(machine), machine);
    add_register_offset(machine.dwarf_return_column, machine.data_alignment, machine);
  }
}

void frame_table::end_procedure(directive_context& p) {
  frame_procedure& procedure = open_procedure(p, ".cfi_endproc");
  // No advance is recorded here: no row follows, and the end label serves only for the length of
  // the code.
  place here = current_place(p);
  // For a procedure that never left its initial part, this sets its end to the program's end.
  end_initial_part();
  procedure.end = here.label;
  procedure.program_end = static_cast<std::uint32_t>(bytes_.size());
  procedure.advance_end = static_cast<std::uint32_t>(advances_.size());
  open_ = false;
}

void frame_table::finish(directive_context& p) const {
  // Reported at the .cfi_startproc, since the end of the input says nothing about which procedure
  // is open.
  if (open_) p.refuse_at(start_line_, "a .cfi_startproc that no .cfi_endproc closes before the end of the file");
}

void frame_table::read_pointer(directive_context& p, std::string_view arguments, bool personality) {
  std::string_view name = personality ? ".cfi_personality" : ".cfi_lsda";
  frame_procedure& procedure = open_procedure(p, name);
  std::int64_t encoding = p.absolute_value(required(next_argument(arguments), "encoding"), "an encoding");
  std::string text;
  if (encoding != pointer_encoding::omit) {
    // The range is tested before the cast, which would otherwise cut 0x11b down to 0x1b and accept
    // it.
    if (encoding < 0 || encoding > 0xff ||
        encoded_size(static_cast<std::uint8_t>(encoding), p.format().machine->address_size) == 0) {
      throw statement_error{"a " + std::string(name) +
                            " encoding other than absptr, pcrel, indirect, sdata4 and udata4, which the mode writes"};
    }
    nasm_text value;
    p.append_value(required(next_argument(arguments), "address"), value);
    expect_end(arguments, name);
    // Copied into the string, because value ends with this block.
    text = value.view();
  }
  auto byte = static_cast<std::uint8_t>(encoding);
  if (!personality) {
    procedure.lsda_encoding = byte;
    procedure.lsda = std::move(text);
    return;
  }
  procedure.personality_encoding = byte;
  // A later .cfi_personality replaces an earlier one, so its number is cleared first; with the
  // omit encoding it stays 0, for none.
  procedure.personality = 0;
  if (byte == pointer_encoding::omit) return;
  auto known = std::find(personalities_.begin(), personalities_.end(), text);
  // Equal address texts share one entry. insert returns an iterator to the new element, valid even
  // if the vector moved, so the first personality gets number 1.
  if (known == personalities_.end()) known = personalities_.insert(known, std::move(text));
  procedure.personality = static_cast<std::uint32_t>(known - personalities_.begin() + 1);
}

// Takes one argument off the front of arguments, so successive calls read successive registers.
std::int64_t frame_table::read_register(directive_context& p, std::string_view& arguments, std::string_view name) {
  std::string_view text = required(next_argument(arguments), "register");
  std::int64_t number = dwarf_register(p, text);
  if (number < 0) throw statement_error{"\"" + std::string(text) + "\", no register " + std::string(name) + " knows"};
  return number;
}

void frame_table::set_cfa_offset(std::uint8_t op, std::uint8_t signed_op, std::int64_t offset, std::int64_t dwarf_register,
                                 const x86::machine& machine) {
  cfa_offset_ = offset;
  // gas factors a negative offset by the data alignment, in the signed form.
  bytes_ += static_cast<char>(offset < 0 ? signed_op : op);
  if (dwarf_register >= 0) put_uleb(dwarf_register);
  if (offset < 0) put_sleb(offset / machine.data_alignment);
  else put_uleb(offset);
}

void frame_table::add_register_offset(std::int64_t dwarf_register, std::int64_t offset, const x86::machine& machine) {
  using namespace call_frame_op;
  // With a data alignment of -8, a slot at -16 gives 2 and takes a plain form, while one at +8,
  // above the CFA, gives -1 and needs the signed form.
  std::int64_t factored = offset / machine.data_alignment;
  if (factored < 0) {
    bytes_ += static_cast<char>(offset_extended_sf);
    put_uleb(dwarf_register);
    put_sleb(factored);
    return;
  }
  if (dwarf_register <= low_operand_limit) {
    // Small register numbers share the opcode's byte, saving one. The constant is qualified
    // because the parameter offset hides it.
    bytes_ += static_cast<char>(call_frame_op::offset | dwarf_register);
  } else {
    bytes_ += static_cast<char>(offset_extended);
    put_uleb(dwarf_register);
  }
  put_uleb(factored);
}

void frame_table::add_operation(directive_context& p, int kind, std::string_view arguments) {
  const frame_directive_row& row = FRAME_DIRECTIVES[static_cast<std::size_t>(kind)];
  frame_procedure& procedure = open_procedure(p, row.name);
  const x86::machine& machine = *p.format().machine;
  // Comes before any byte of the operation, so that the rule applies from this place on.
  advance_here(p);
  // what: the argument's name, ".cfi_offset offset".
  auto offset_argument = [&](std::string_view what) {
    std::string_view text = required(next_argument(arguments), what);
    std::optional<std::int64_t> number = plain_integer(text);  // as compilers write them
    return number ? *number : p.absolute_value(text, "a " + std::string(what));
  };
  auto register_rule = [&](std::uint8_t op) {
    bytes_ += static_cast<char>(op);
    put_uleb(read_register(p, arguments, row.name));
  };
  using namespace call_frame_op;
  switch (static_cast<frame_directive>(kind)) {
    case frame_directive::def_cfa: {
      // Read in a statement of its own: both reads consume arguments, and C++ leaves the
      // evaluation order of a call's arguments open.
      std::int64_t dwarf = read_register(p, arguments, row.name);
      set_cfa_offset(def_cfa, def_cfa_sf, offset_argument(".cfi_def_cfa offset"), dwarf, machine);
      break;
    }
    case frame_directive::def_cfa_offset:
      set_cfa_offset(def_cfa_offset, def_cfa_offset_sf, offset_argument(".cfi_def_cfa_offset offset"), -1, machine);
      break;
    case frame_directive::adjust_cfa_offset:
      // The adjustment is folded into an absolute offset: 8 added to a current 16 is written as
      // def_cfa_offset 24.
      set_cfa_offset(def_cfa_offset, def_cfa_offset_sf,
                     wrapping_sum(cfa_offset_, offset_argument(".cfi_adjust_cfa_offset adjustment")), -1, machine);
      break;
    case frame_directive::def_cfa_register: register_rule(def_cfa_register); break;
    case frame_directive::offset: {
      std::int64_t dwarf = read_register(p, arguments, row.name);
      add_register_offset(dwarf, offset_argument(".cfi_offset offset"), machine);
      break;
    }
    case frame_directive::rel_offset: {
      std::int64_t dwarf = read_register(p, arguments, row.name);
      // The operand counts from the CFA register's value, which lies cfa_offset_ below the CFA.
      // With a CFA offset of 16, an operand of 0 means a slot at CFA - 16.
      add_register_offset(dwarf, wrapping_difference(offset_argument(".cfi_rel_offset offset"), cfa_offset_), machine);
      break;
    }
    case frame_directive::restore:
    case frame_directive::undefined:
      // Each takes a list of registers.
      do {
        std::int64_t dwarf = read_register(p, arguments, row.name);
        if (row.kind == frame_directive::undefined) {
          bytes_ += static_cast<char>(undefined);
          put_uleb(dwarf);
        } else if (dwarf <= low_operand_limit) {
          bytes_ += static_cast<char>(restore | dwarf);
        } else {
          bytes_ += static_cast<char>(restore_extended);
          put_uleb(dwarf);
        }
      } while (!arguments.empty());
      break;
    case frame_directive::same_value: register_rule(same_value); break;
    case frame_directive::register_rule:
      // Writes the opcode and the first register; the second, which holds the saved value, follows
      // below. The constant is qualified because the lambda of the same name hides it.
      register_rule(call_frame_op::register_rule);
      put_uleb(read_register(p, arguments, row.name));
      break;
    case frame_directive::remember_state:
      end_initial_part();
      bytes_ += static_cast<char>(remember_state);
      // An unwinder's remembered state includes the CFA rule, so the offset is stacked alongside.
      // If 16 is remembered and then adjusted to 24, .cfi_restore_state makes later adjustments
      // count from 16 again.
      saved_offsets_.push_back(cfa_offset_);
      break;
    case frame_directive::restore_state:
      end_initial_part();
      if (saved_offsets_.empty()) throw statement_error{"a .cfi_restore_state without a .cfi_remember_state before it"};
      bytes_ += static_cast<char>(restore_state);
      cfa_offset_ = saved_offsets_.back();
      saved_offsets_.pop_back();
      break;
    case frame_directive::escape:
      // Escaped bytes go in uninterpreted, so a CFA rule spelled this way does not change
      // cfa_offset_.
      end_initial_part();
      do {
        std::int64_t byte = offset_argument(".cfi_escape byte");
        // Signed and unsigned spellings are both accepted: -1 and 255 each write 0xff.
        if (byte < -0x80 || byte > 0xff) throw statement_error{"a .cfi_escape value that is not a byte"};
        bytes_ += static_cast<char>(byte & 0xff);
      } while (!arguments.empty());
      break;
    case frame_directive::return_column: {
      std::int64_t dwarf = read_register(p, arguments, row.name);
      if (dwarf > 0xff) throw statement_error{"a return column beyond 255, which a version 1 CIE cannot hold"};
      // Adds no bytes to the program: the column is a field of the CIE, and the last directive in
      // a procedure wins.
      procedure.return_column = static_cast<std::uint8_t>(dwarf);
      break;
    }
    case frame_directive::signal_frame: procedure.signal_frame = true; break;
    default: break;
  }
  // The list forms above loop until nothing is left, so this catches extra arguments of the fixed
  // ones.
  expect_end(arguments, row.name);
}

}  // namespace quorvex::modern
