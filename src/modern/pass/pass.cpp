#include "modern/pass/pass.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "modern/directives/alignment_text.hpp"
#include "modern/directives/directive_handlers.hpp"
#include "modern/expression/expression.hpp"
#include "modern/core/include_search.hpp"
#include "modern/text/comment_text.hpp"
#include "modern/text/gas_characters.hpp"
#include "modern/text/input_place.hpp"
#include "modern/text/line_mark_name.hpp"
#include "modern/text/names.hpp"
#include "modern/core/relocation_suffix.hpp"
#include "modern/pass/own_section_branches.hpp"
#include "modern/pass/short_reach.hpp"
#include "modern/pass/symbol_marks.hpp"
#include "modern/text/statement_reader.hpp"

namespace quorvex::modern {

namespace {

// Dropped lines up to this many between kept ones become empty lines; more, a %line.
constexpr long MAX_BLANK_CATCH_UP = 8;

// at_sign: '@' is a character of names on this format.
std::size_t name_length(std::string_view text, bool at_sign) {
  auto decoration = [at_sign](char c) { return at_sign && c == '@'; };
  if (text.empty() || !(is_symbol_start(text.front()) || decoration(text.front()))) return 0;
  std::size_t length = 1;
  while (length < text.size() && (is_symbol_char(text[length]) || decoration(text[length]))) ++length;
  return length;
}

// gas's largest numeric local label number, an int.
constexpr long MAX_NUMERIC_LABEL = 2147483647;

// The numeric local label definition ("12:", "12 :") that text starts with:
// its digits, then its ':'. gas reads the digits in decimal, a leading 0 too.
struct numeric_label_definition {
  std::size_t digits = 0;  // 0: none
  std::size_t colon = 0;
};

numeric_label_definition find_numeric_label(std::string_view text) {
  std::size_t digits = 0;
  while (digits < text.size() && is_digit(text[digits])) ++digits;
  std::size_t colon = digits;
  while (colon < text.size() && is_blank(text[colon])) ++colon;
  if (digits == 0 || colon == text.size() || text[colon] != ':') return {};
  return {digits, colon};
}

// Directive names all start with '.', so sorted rows are sorted by the
// character after it (0 for "." alone), which picks the rows to search.
std::size_t directive_key(std::string_view name) { return name.size() > 1 ? static_cast<unsigned char>(name[1]) : 0; }

}  // namespace

pass::directive_index pass::index_directives(std::span<const directive_row> rows) {
  directive_index starts{};
  std::size_t row = 0;
  for (std::size_t key = 0; key < starts.size(); ++key) {
    while (row < rows.size() && directive_key(rows[row].name) < key) ++row;
    starts[key] = static_cast<std::uint16_t>(row);
  }
  return starts;
}

const directive_row* pass::find_directive(std::string_view name) const {
  std::span<const directive_row> rows = format_.family->directives;
  std::size_t key = directive_key(name);
  // The sorted rows with this key, where the search over all of them would land too.
  auto at = std::lower_bound(rows.begin() + directive_starts_[key], rows.begin() + directive_starts_[key + 1], name,
                             [](const directive_row& row, std::string_view wanted) { return row.name < wanted; });
  if (at != rows.end() && at->name == name) return &*at;
  // A prefix row sorts right before the names it stands for.
  if (at == rows.begin()) return nullptr;
  const directive_row& before = *(at - 1);
  if (before.is_prefix && name.starts_with(before.name)) return &before;
  return nullptr;
}

pass::pass(sink& text, const object_format& format, std::string_view input_name,
           std::span<const std::string> include_directories)
    : directive_context(format),
      text_(text),
      directive_starts_(index_directives(format.family->directives)),
      include_directories_(include_directories) {
  file_number(std::string(input_name));
}

std::uint32_t pass::file_number(const std::string& shown_name) {
  auto [at, added] = file_numbers_.try_emplace(shown_name, static_cast<std::uint32_t>(file_names_.size()));
  if (added) {
    line_mark_names_.push_back(line_mark_name(shown_name));
    file_names_.push_back(shown_name);
  }
  return at->second;
}

void pass::note_use(std::string_view gas_name) {
  last_used_ = gas_name;
  symbols_.note_use(gas_name, counting_references_ ? line_ : 0);
}

void pass::note_plt_branch() {
  // A branch takes one operand, so its target is the name noted last.
  symbol_facts& facts = symbols_.at(last_used_);
  std::size_t section = sections_.current_index();
  if (facts.label_section == 0) {
    facts.plt_branch_waiting = true;
    waiting_plt_branches_.emplace(last_used_, section);
  } else if (facts.label_section == section + 1) {
    facts.plt_branch_in_own_section = true;
  }
}

void pass::warn_at(long place, std::string_view what) const {
  const std::string& name = file_names_[place_file(place)];
  std::fprintf(msg_stream, "%.*s:%ld: WARNING: %.*s\n", static_cast<int>(name.size()), name.data(), place_line(place),
               static_cast<int>(what.size()), what.data());
}

void pass::append_value(std::string_view gas_expression, nasm_text& text) {
  append_expression(gas_expression, *this, text);
}

void pass::append_address(std::string_view gas_expression, nasm_text& text) {
  std::string_view symbol = append_expression(gas_expression, *this, text);
  if (!symbol.empty()) mark_absolute_reference(symbol, text);
}

offset_bounds pass::section_end(std::size_t section) const {
  return section < section_offsets_.size() ? section_offsets_[section] : offset_bounds{};
}

void pass::mark_absolute_reference(std::string_view gas_name, nasm_text& out) {
  // A compiler's own labels are local; a label outside a COMDAT group never
  // becomes a copy's.
  if (!format_.family->weak_group_copies || gas_name.starts_with(".L")) return;
  std::uint32_t entry = symbols_.entry_of(gas_name);
  const symbol_facts& facts = symbols_.facts_of(entry);
  if (facts.label_section != 0 && !facts.in_group) return;
  symbol_marks_ = true;
  append_symbol_mark(out, symbol_mark::absolute, entry);
}

void pass::mark_rip_reference(std::string_view gas_name, bool past_start, nasm_text& out) {
  if (!format_.family->weak_group_copies || gas_name.starts_with(".L")) return;
  std::uint32_t entry = symbols_.entry_of(gas_name);
  const symbol_facts& facts = symbols_.facts_of(entry);
  if (facts.label_section != 0 && !facts.in_group) return;
  // NASM relocates against a symbol only at its start (" wrt ..plt").
  if (past_start) return symbols_.note_section_relative_use(gas_name, line_, section_relative_field::rip_past_start);
  symbol_marks_ = true;
  append_symbol_mark(out, symbol_mark::rip_relative, entry);
}

namespace {

constexpr std::string_view GOTOFF_SUFFIX = " wrt ..gotoff]";

bool is_address_register(std::string_view term) {
  for (std::string_view name : {"eax", "ebx", "ecx", "edx", "esi", "edi", "ebp", "esp"}) {
    if (term == name) return true;
  }
  return false;
}

}  // namespace

void pass::note_gotoff_use(std::size_t text_start, std::size_t suffix_at) {
  std::string_view text = out_.view();
  std::size_t open = text.rfind('[', suffix_at);
  if (open == std::string_view::npos || open < text_start) return;
  // "[ebx+NAME", "[ebx+eax*4+NAME+4", "[ebx+NAME-8": the registers, then the name.
  std::string_view terms = text.substr(open + 1, suffix_at - open - 1);
  std::size_t registers = 0;
  std::string_view name;
  bool addend = false;
  while (!terms.empty()) {
    std::size_t end = terms.find_first_of("+-", 1);
    std::string_view term = terms.substr(0, end);
    terms = end == std::string_view::npos ? std::string_view() : terms.substr(end);
    if (term.front() == '+') term.remove_prefix(1);
    if (name.empty() && (is_address_register(term) || term.find('*') != std::string_view::npos)) {
      ++registers;
    } else if (name.empty()) {
      name = term;
    } else {
      addend = true;
    }
  }
  if (name.starts_with('$')) name.remove_prefix(1);
  if (name.empty() || !is_symbol_start(name.front())) return;  // a number, or a local label ("?L5")
  std::uint32_t entry = symbols_.entry_of(name);
  const symbol_facts& facts = symbols_.facts_of(entry);
  if (facts.label_section != 0 && !facts.in_group) return;  // no group's copy
  // "lea REG, [REG+NAME wrt ..gotoff]" takes the address of this file's copy;
  // a GOT load of the same length takes the linker's.
  bool address = !addend && registers == 1 && text.substr(text_start).starts_with("lea ") &&
                 suffix_at + GOTOFF_SUFFIX.size() == text.size();
  if (!address) return symbols_.note_section_relative_use(name, line_, section_relative_field::gotoff);
  std::string operands(text.substr(text_start + 3, suffix_at - text_start - 3));
  out_.resize(text_start);
  append_symbol_mark(out_, symbol_mark::lea_mnemonic, entry);
  out_.append(operands);
  append_symbol_mark(out_, symbol_mark::gotoff_suffix, entry);
  out_ += ']';
  symbol_marks_ = true;
}

std::int64_t pass::absolute_value(std::string_view gas_expression, std::string_view what) {
  std::optional<std::int64_t> value = modern::absolute_value(gas_expression, *this);
  if (!value) throw statement_error{std::string(what) + " that is not a constant"};
  return *value;
}

std::string pass::equated_name(std::string_view nasm_expression) {
  auto [at, added] = equated_.try_emplace(std::string(nasm_expression));
  if (added) {
    at->second = "??equ" + std::to_string(equated_.size());
    equ_lines_.push_back(at->second + " equ " + at->first);
  }
  return at->second;
}

bool pass::has_value(std::string_view gas_name) {
  if (value_names_ == 0) return false;
  const symbol_facts& facts = symbols_.at(gas_name);
  return facts.defined && facts.label_section == 0 && !facts.common;
}

std::uint32_t pass::value_instance(std::string_view gas_name) {
  if (!symbols_.any_revalued()) return 0;
  return symbols_.at(gas_name).value_count;
}

void pass::mark_late_value(std::string_view gas_name, late_field field, nasm_text& out) {
  if (const symbol_facts* facts = symbols_.find(gas_name); facts != nullptr && facts->defined) return;
  constexpr symbol_mark MARKS[] = {symbol_mark::late_immediate_dword, symbol_mark::late_immediate_word,
                                   symbol_mark::late_displacement_dword, symbol_mark::late_displacement_word};
  symbol_marks_ = true;
  append_symbol_mark(out, MARKS[static_cast<std::size_t>(field)], symbols_.entry_of(gas_name));
}

bool pass::difference_known(std::string_view plus, std::string_view minus) {
  if (has_value(plus) && has_value(minus)) return true;
  auto [plus_section, plus_piece] = known_place(plus);
  auto [minus_section, minus_piece] = known_place(minus);
  return plus_section != 0 && plus_section == minus_section && plus_piece == minus_piece;
}

std::pair<std::uint32_t, std::uint32_t> pass::known_place(std::string_view gas_name) {
  if (!gas_name.empty() && is_digit(gas_name.front())) {
    // "12b" (the latest "12:") or "12f" (one to come, unknown yet).
    if (gas_name.back() != 'b' || gas_name.size() > 10) return {0, 0};
    long number = 0;
    for (char d : gas_name.substr(0, gas_name.size() - 1)) number = number * 10 + (d - '0');
    auto found = numeric_labels_.find(number);
    if (found == numeric_labels_.end() || found->second.defined == 0) return {0, 0};
    return {found->second.section, found->second.piece};
  }
  const symbol_facts* facts = symbols_.find(gas_name);
  if (facts == nullptr || !facts->defined) return {0, 0};
  return {facts->label_section, facts->label_piece};
}

std::uint32_t& pass::variable_pieces() {
  std::size_t section = sections_.current_index();
  if (section >= section_pieces_.size()) section_pieces_.resize(section + 1);
  return section_pieces_[section];
}

std::uint32_t& pass::alignment_region() {
  std::size_t section = sections_.current_index();
  if (section >= section_regions_.size()) section_regions_.resize(section + 1);
  return section_regions_[section];
}

offset_bounds& pass::here() {
  std::size_t section = sections_.current_index();
  // Whoever asks for the place adds bytes to it or records it: an alignment
  // run ends here (add_alignment takes it up again).
  padding_run_ = {};
  if (section >= section_offsets_.size()) section_offsets_.resize(section + 1);
  return section_offsets_[section];
}

void pass::add_data_bytes(std::int64_t bytes) {
  here().add(bytes, bytes);
  data_sized_ = true;
}

void pass::add_alignment(std::int64_t boundary, std::int64_t most) {
  padding_run run = padding_run_;
  offset_bounds& place = here();
  data_sized_ = true;
  if (boundary <= 1) {
    padding_run_ = run;
    return;
  }
  ++variable_pieces();
  ++alignment_region();
  std::int64_t widest = std::min(boundary - 1, most);
  if (!place.exact()) {
    // gcc's ".p2align 4,,10" then ".p2align 3": an alignment either pads to
    // its boundary, after which a smaller one pads nothing, or pads nothing.
    // So of a run of ever smaller alignments one pads at most.
    std::int64_t before = run.boundary >= boundary && run.section == sections_.current_index() ? run.widest : 0;
    std::int64_t widest_of_run = std::max(before, widest);
    place.add(0, widest_of_run - before);
    padding_run_ = {boundary, widest_of_run, sections_.current_index()};
    return;
  }
  std::int64_t skip = (boundary - place.least % boundary) % boundary;
  if (skip > most) skip = 0;
  place.add(skip, skip);
}

bool pass::binding_lets_jumps_relax(const symbol_facts& facts) const { return !facts.weak; }

std::uint32_t pass::forward_target(std::uint32_t& entry) {
  if (entry == 0) {
    jump_targets_.emplace_back();
    entry = static_cast<std::uint32_t>(jump_targets_.size());
  }
  return entry - 1;
}

jump_size pass::size_backward_jump(symbol_facts& facts, offset_bounds start) {
  if (facts.label_section != sections_.current_index() + 1) return jump_size::left;
  if (!binding_lets_jumps_relax(facts)) return jump_size::near_form;
  jump_size size = backward_jump_size(start, facts.label_offset);
  if (size != jump_size::left && facts.sized_jump_line == 0) facts.sized_jump_line = line_;
  return size;
}

offset_bounds pass::record_target(std::uint32_t entry, bool relaxes) {
  offset_bounds& place = here();
  offset_bounds recorded = place;
  std::uint32_t section = static_cast<std::uint32_t>(sections_.current_index() + 1);
  bool sized = false;
  if (entry != 0 && relaxes && last_place_.entry == entry && last_place_.section == section) {
    // No place lies between the jump and its target, so the size the copy
    // will give it holds from here on for everything that comes after.
    std::int64_t growth = last_place_.long_length - 2;
    switch (forward_jump_size(last_place_.start, last_place_.long_length, place)) {
      case jump_size::short_form:
        if (place.most < UNBOUNDED_OFFSET) place.most -= growth;
        sized = true;
        break;
      case jump_size::near_form:
        if (place.least < UNBOUNDED_OFFSET) place.least += growth;
        sized = true;
        break;
      case jump_size::left: break;
    }
  }
  if (entry != 0) jump_targets_[entry - 1] = {section, recorded, jump_marks_, sized, false, alignment_region()};
  last_place_ = {};
  return place;
}

void pass::place_instruction(const written_instruction& written, std::size_t text_start) {
  offset_bounds& place = here();
  if (written.jump == jump_kind::short_only) check_short_jump(written.length);
  if (written.short_only_expression_names != 0) check_short_jump_to_expression(written.short_only_expression_names);
  if (written.jump == jump_kind::none || written.jump == jump_kind::short_only) {
    return place.add(written.length.least, written.length.most);
  }
  // gas relaxes every such jump, sized here or not: it ends a run of fixed bytes.
  ++variable_pieces();
  int long_length = written.jump == jump_kind::conditional ? 6 : 5;
  std::uint32_t section = static_cast<std::uint32_t>(sections_.current_index() + 1);
  std::size_t target_at = text_start + written.target_at;
  jump_target_text_.assign(out_.view().substr(target_at));
  out_.resize(target_at);
  jump_size size = jump_size::left;
  if (numeric_reference_.number >= 0) {
    numeric_label& label = numeric_labels_[numeric_reference_.number];
    if (numeric_reference_.forward) {
      std::uint32_t entry = forward_target(label.waiting_jump);
      append_jump_mark(out_, {entry, section, place, long_length, alignment_region()});
      ++jump_marks_;
      last_place_ = {entry + 1, section, place, long_length};
    } else if (label.section == section) {
      size = backward_jump_size(place, label.offset);
      if (size == jump_size::left) mark_open_jump(0);
    }
  } else if (symbol_facts& facts = symbols_.at(last_used_); facts.label_section != 0) {
    size = size_backward_jump(facts, place);
    if (size == jump_size::left && facts.label_section == section) {
      // Its entry tells the copy whether a later .weak gives the label to the linker.
      bool made = facts.forward_jump_target == 0;
      std::uint32_t entry = forward_target(facts.forward_jump_target);
      if (made) jump_targets_[entry].section = section;
      mark_open_jump(entry + 1);
    }
  } else {
    std::uint32_t entry = forward_target(facts.forward_jump_target);
    append_jump_mark(out_, {entry, section, place, long_length, alignment_region()});
    ++jump_marks_;
    last_place_ = {entry + 1, section, place, long_length};
  }
  out_.append(jump_size_word(size));
  out_.append(jump_target_text_);
  switch (size) {
    case jump_size::short_form: return place.add(2, 2);
    case jump_size::near_form: return place.add(long_length, long_length);
    case jump_size::left: return place.add(2, long_length);
  }
}

void pass::check_short_jump(x86::length_bounds length) {
  // A jump of three bytes (jcxz's 67) reaches from where a two-byte one would.
  short_jump_place jump{static_cast<std::uint32_t>(sections_.current_index() + 1), here(), line_};
  jump.start.add(length.least - 2, length.least - 2);
  std::string reason;
  if (numeric_reference_.number >= 0) {
    // A numeric label is local: only another section's matters.
    numeric_label& label = numeric_labels_[numeric_reference_.number];
    std::string name = std::to_string(numeric_reference_.number) + (numeric_reference_.forward ? 'f' : 'b');
    long unreached = 0;
    std::uint32_t section = numeric_reference_.forward ? 0 : label.section;
    reason = short_jump_refusal(name, label.waiting_short_jump, section, label.offset, jump, unreached,
                                format_.family->byte_relocations);
  } else {
    symbol_facts& facts = symbols_.at(last_used_);
    reason = short_jump_refusal(last_used_, facts.waiting_short_jump, facts.label_section, facts.label_offset, jump,
                                facts.unreached_short_jump_line, format_.family->byte_relocations);
  }
  if (!reason.empty()) throw statement_error{std::move(reason)};
}

void pass::check_short_jump_to_expression(int names) {
  if (names > 1) throw statement_error{expression_jump_reason("several symbols")};
  // "1f+2": a numeric label is the file's, before the jump or after it.
  if (numeric_reference_.number >= 0) throw statement_error{expression_jump_reason("a numeric label")};
  std::string reason =
      expression_jump_refusal(last_used_, symbols_.at(last_used_), line_, format_.family->byte_relocations);
  if (!reason.empty()) throw statement_error{std::move(reason)};
}

void pass::refuse_unreached_short_jumps() {
  symbols_.visit_in_order([this](std::string_view name, const symbol_facts& facts) {
    std::string reason = unreached_jump_refusal(name, facts, format_.family->byte_relocations);
    if (reason.empty()) return;
    if (facts.expression_short_jump_line != 0 && facts.defined) {
      line_ = facts.expression_short_jump_line;
    } else {
      line_ = facts.label_section == 0 ? facts.waiting_short_jump.line : facts.unreached_short_jump_line;
    }
    throw statement_error{std::move(reason)};
  });
}

void pass::settle_jump_targets() {
  symbols_.visit_in_order([this](std::string_view name, const symbol_facts& facts) {
    if (binding_lets_jumps_relax(facts)) return;
    if (facts.forward_jump_target != 0) {
      // Its jumps are gas's near form; one the pass sized at the label
      // already, the places after it counted so, is left as it was.
      jump_target& target = jump_targets_[facts.forward_jump_target - 1];
      if (target.sized_at_pass) target.section = 0;
      else target.weak = true;
    }
    if (facts.sized_jump_line != 0) {
      line_ = facts.sized_jump_line;
      std::string what = "a jump to ";
      what += name;
      what += " sized by its distance before a later .weak made it a symbol gas leaves jumps to the linker for";
      throw statement_error{std::move(what)};
    }
  });
}

void pass::mark_open_jump(std::uint32_t entry) {
  append_open_jump_mark(out_, {entry, static_cast<std::uint32_t>(sections_.current_index() + 1), alignment_region()});
  open_jump_marks_ = true;
}

std::string pass::generated_label() { return "??" + std::to_string(++generated_labels_); }

std::string pass::padding_label() { return "??pad" + std::to_string(++padding_labels_); }

void pass::define_label(std::string_view gas_name) {
  symbol_facts& facts = symbols_.at(gas_name);
  facts.defined = true;
  facts.in_group = sections_.current_in_group();
  std::size_t section = sections_.current_index();
  facts.label_section = static_cast<std::uint32_t>(section + 1);
  facts.label_piece = variable_pieces();
  facts.label_offset = record_target(facts.forward_jump_target, binding_lets_jumps_relax(facts));
  if (std::string reason = waiting_jump_refusal(gas_name, facts.waiting_short_jump, facts.label_section,
                                                 facts.label_offset, facts.unreached_short_jump_line,
                                                 format_.family->byte_relocations);
      !reason.empty()) {
    line_ = facts.waiting_short_jump.line;
    throw statement_error{std::move(reason)};
  }
  if (facts.plt_branch_waiting && waiting_plt_branches_.contains({std::string(gas_name), section})) {
    facts.plt_branch_in_own_section = true;
  }
  append_nasm_name(gas_name, out_);
  if (sections_.current_in_group() && sections_.current().attributes.contents == section_contents::nobits &&
      format_.family->weak_group_copies) {
    // A common of its name may take its place (formats/elf/group_copies.hpp).
    append_symbol_mark(out_, symbol_mark::label, symbols_.entry_of(gas_name));
    symbol_marks_ = true;
  }
  out_ += ":\n";
  ++out_line_ends_;
  label_line_end_ = out_.size();
}

long pass::numeric_label_instance(long number, bool forward) {
  numeric_reference_ = {number, forward};
  numeric_label& label = numeric_labels_[number];
  if (!forward) {
    if (label.defined == 0) {
      throw statement_error{"a backward reference to the local label " + std::to_string(number) +
                            ", which no line before defines"};
    }
    return label.defined;
  }
  if (label.waiting_line == 0) label.waiting_line = line_;
  return label.defined + 1;
}

std::string_view pass::take_numeric_label(std::string_view statement) {
  numeric_label_definition label = find_numeric_label(statement);
  if (label.digits == 0) throw statement_error{"a statement that starts with a digit and is no label"};
  long number = 0;
  for (char d : statement.substr(0, label.digits)) {
    number = number * 10 + (d - '0');
    if (number > MAX_NUMERIC_LABEL) throw statement_error{"a local label number too large"};
  }
  if (sections_.current().dropped) {
    drop_line(format_.family->dropped_section_kind);
  } else {
    define_numeric_label(number);
  }
  return without_leading_blanks(statement.substr(label.colon + 1));
}

void pass::define_numeric_label(long number) {
  numeric_label& label = numeric_labels_[number];
  ++label.defined;
  label.waiting_line = 0;
  label.section = static_cast<std::uint32_t>(sections_.current_index() + 1);
  label.piece = variable_pieces();
  label.offset = record_target(label.waiting_jump, true);
  label.waiting_jump = 0;
  long unreached = 0;  // a local label's: gas stops too
  if (std::string reason = waiting_jump_refusal(std::to_string(number) + 'f', label.waiting_short_jump,
                                                 label.section, label.offset, unreached,
                                                 format_.family->byte_relocations);
      !reason.empty()) {
    line_ = label.waiting_short_jump.line;
    throw statement_error{std::move(reason)};
  }
  label.waiting_short_jump = {};
  append_numeric_label_name(number, label.defined, out_);
  out_ += ":\n";
  ++out_line_ends_;
  label_line_end_ = out_.size();
}

void pass::refuse_waiting_forward_reference() {
  long first_line = 0;
  long first_number = 0;
  for (const auto& [number, label] : numeric_labels_) {
    if (label.waiting_line == 0 || (first_line != 0 && label.waiting_line > first_line)) continue;
    if (label.waiting_line == first_line && number > first_number) continue;
    first_line = label.waiting_line;
    first_number = number;
  }
  if (first_line == 0) return;
  line_ = first_line;
  throw statement_error{"a forward reference to the local label " + std::to_string(first_number) +
                        ", which no line after it defines"};
}

void pass::refuse_open_expansion() {
  std::optional<expander::open_construct> open = expander_.open_at_end();
  if (!open) return;
  line_ = open->line;
  throw statement_error{std::move(open->reason)};
}

void pass::refuse_revalued_symbols() {
  if (!symbols_.any_revalued()) return;
  symbols_.visit_in_order([this](std::string_view name, const symbol_facts& facts) {
    if (facts.revalued_line == 0) return;
    bool in_symbols = facts.global || facts.weak || facts.visibility != symbol_visibility::normal;
    if (!in_symbols) return;
    line_ = facts.revalued_line;
    throw statement_error{"a second value for " + std::string(name) +
                          ", a symbol the object declares: NASM gives its symbol one value"};
  });
}

const std::array<pass::finish_job, 6> pass::FINISH_JOBS = {
    &pass::refuse_open_expansion,
    &pass::refuse_waiting_forward_reference,
    &pass::settle_jump_targets,
    &pass::refuse_unreached_short_jumps,
    &pass::refuse_revalued_symbols,
    &pass::write_local_commons,
};

void pass::finish_input() {
  for (finish_job job : FINISH_JOBS) (this->*job)();
  for (finish_hook hook : format_.family->finish_hooks) hook(*this);
  // What the family's jobs wrote (its tables after the text).
  text_.write(out_.data(), out_.size());
  out_.clear();
}

void pass::allocate_local_common(std::string_view gas_name, std::int64_t size, std::int64_t alignment) {
  symbols_.at(gas_name).defined = true;
  local_commons_.push_back({nasm_name(gas_name), size, alignment});
}

void pass::write_local_commons() {
  if (local_commons_.empty()) return;
  nasm_text& out = out_;
  out += "section .bss\n";
  for (const local_common& item : local_commons_) {
    // The section line above starts no new section: every alignment raises .bss anew.
    if (item.alignment > 1) append_bss_alignment(out, {item.alignment, item.alignment, true});
    out += item.nasm_name + ": resb " + std::to_string(item.size) + '\n';
  }
  text_.write(out.data(), out.size());
  out.clear();
}

void pass::convert_directive(std::string_view name, std::string_view arguments) {
  out_line_ends_counted_ = false;  // a directive may write any number of lines
  const directive_row* row = find_directive(name);
  if (row == nullptr) {
    // gas stops at a directive it does not know ("unknown pseudo-op").
    std::string what = "\"";
    what += name;
    what += "\", a directive gas does not know on ";
    what += format_.name;
    throw statement_error{std::move(what)};
  }
  if (row->effect == directive_effect::dropped) {
    // Its text is not read, so it must not be able to hold another statement's.
    if (reader_->goes_on_past_carriage_return(statement_)) {
      std::string what = "a CR inside the line, which gas reads as a blank: the dropped ";
      what += name;
      what += " would take the text after it";
      throw statement_error{std::move(what)};
    }
    return drop_line(row->parameter);
  }
  if (row->effect == directive_effect::refused || row->effect == directive_effect::input) {
    return row->handler(*this, arguments, row->parameter);
  }
  // Inside a dropped section its bytes go; what a line says about symbols
  // (.hidden f, .set alias, f after the debug sections) stays.
  if (sections_.current().dropped && row->effect == directive_effect::data) {
    return drop_line(format_.family->dropped_section_kind);
  }
  // Data goes on the line of the labels before it ("?LC0: db ..."); a label
  // line ends before anything else.
  if (row->effect == directive_effect::data && row->handler != alignment) join_label_line();
  counting_references_ = row->effect == directive_effect::data;
  data_sized_ = false;
  row->handler(*this, arguments, row->parameter);
  counting_references_ = true;
  if (row->effect == directive_effect::data && !data_sized_) here().add(0, UNBOUNDED_OFFSET);
  if (row->handler == set_symbol) {
    ++value_names_;
    expander_.note_value(arguments);
  }
  if (row->effect == directive_effect::section && sections_.current().dropped) {
    drop_line(format_.family->dropped_section_kind);
  }
}

void pass::join_label_line() {
  if (out_.size() != label_line_end_) return;
  out_.back() = ' ';
  --out_line_ends_;
}

void pass::convert_statement(std::string_view statement) {
  statement_ = statement;
  // Labels first, several on a line if need be; the name that is no label stays measured.
  std::size_t length = 0;
  for (;;) {
    length = name_length(statement, format_.family->at_sign_in_names);
    // gas takes blanks between a label's name and its colon (".Ltable :").
    std::size_t colon = length;
    if (length > 0) {
      while (colon < statement.size() && is_blank(statement[colon])) ++colon;
    }
    if (length == 0 || colon >= statement.size() || statement[colon] != ':') {
      if (length > 0 || statement.empty() || !is_digit(statement.front())) break;
      statement = take_numeric_label(statement);
      statement_ = statement;
      continue;
    }
    if (sections_.current().dropped) {
      drop_line(format_.family->dropped_section_kind);
    } else {
      define_label(statement.substr(0, length));
    }
    statement = without_leading_blanks(statement.substr(colon + 1));
    statement_ = statement;
  }
  if (statement.empty()) return;
  std::string_view after_name = without_leading_blanks(statement.substr(length));
  // NAME = EXPR, gas's other spelling of .set, for a name with a '.' too
  // (".L1 = 4"); ". = EXPR" moves the location, as .org does.
  bool dot = length == 1 && statement.front() == '.';
  if (length > 0 && !dot && after_name.size() > 1 && after_name[0] == '=' && after_name[1] != '=') {
    std::string arguments(statement.substr(0, length));
    arguments += ',';
    arguments += after_name.substr(1);
    return convert_directive(".set", arguments);
  }
  if (length > 0 && statement.front() == '.') {
    convert_directive(statement.substr(0, length), after_name);
    if (out_.size() == label_line_end_ && out_.back() == ' ') out_.back() = '\n';  // the data wrote nothing
    return;
  }
  if (sections_.current().dropped) return drop_line(format_.family->dropped_section_kind);
  join_label_line();
  std::size_t text_start = out_.size();
  written_instruction written;
  numeric_reference_ = {};
  instructions_.append(statement, *this, out_, written);
  place_instruction(written, text_start);
  if (out_.view().ends_with(PLT_BRANCH_END)) [[unlikely]] note_plt_branch();
  // Only a suffix ("x@GOTOFF") puts an '@' in an ELF statement.
  if (format_.family->weak_group_copies && statement.find('@') != std::string_view::npos) [[unlikely]] {
    std::size_t suffix_at = out_.view().find(GOTOFF_SUFFIX, text_start);
    if (suffix_at != std::string_view::npos) note_gotoff_use(text_start, suffix_at);
  }
  out_ += '\n';
  ++out_line_ends_;
}

void pass::convert_commented_line(std::span<const std::string_view> statements,
                                  std::span<const std::string_view> comments) {
  bool assembled_before = expander_.assembling();
  std::size_t last_start = out_.size();
  for (std::size_t at = 0; at < statements.size(); ++at) {
    if (at + 1 == statements.size()) last_start = out_.size();
    take_statement(statements[at]);
  }
  // A .if, .else or .endif line is in the branch it opens or the one it ends.
  if (!(assembled_before || expander_.assembling()) || sections_.current().dropped) return;
  place_comments(last_start, comments);
}

void pass::place_comments(std::size_t last_start, std::span<const std::string_view> comments) {
  std::string_view last = out_.view().substr(last_start);
  auto line_ends = std::count(last.begin(), last.end(), '\n');
  // The copy under the declarations knows a PLT branch by the end of its
  // line, and may end a plain branch with one.
  std::string_view text = last.substr(0, last.size() - 1);
  bool branch_end = text.ends_with(PLT_BRANCH_END) || (format_.branches_through_plt && may_route_through_plt(text));
  if (line_ends == 1 && last.back() == '\n' && !branch_end) {
    out_.resize(out_.size() - 1);
    append_comments(comments, true, out_);
    out_ += '\n';
    return;
  }
  nasm_text& line = comment_line_;
  line.clear();
  if (!append_comments(comments, false, line)) return;
  line += '\n';
  // Above the NASM line the statement's text starts in: a label's line that
  // the statement went on.
  std::size_t above = line_ends == 0 ? out_.size() : out_.view().substr(0, last_start).rfind('\n') + 1;
  out_.insert(above, line.view());
  out_line_ends_counted_ = false;
}

void pass::write_line_mark(long place, int step) {
  // NASM counts the %line line itself as the first number: "%line 4+1" makes
  // the next line 5, "%line 5+0" makes every next line 5.
  text_.write("%line ");
  text_.write_int(place_line(place) - step);
  text_.put('+');
  text_.write_int(step);
  text_.put(' ');
  const std::string& name = line_mark_names_[place_file(place)];
  text_.write(name.data(), name.size());
  text_.put('\n');
}

void pass::finish_line(long line) {
  if (dropped_kind_ >= 0) ++dropped_counts_[static_cast<std::size_t>(dropped_kind_)];
  dropped_kind_ = -1;
  int lines = out_line_ends_counted_ ? std::min(out_line_ends_, 2) : out_.line_ends_up_to_two();
  if (lines == 0) return;  // the next text line catches up
  if (lines > 1) {
    // Every line of this input line's text counts as the input line.
    write_line_mark(line, 0);
    nasm_next_line_ = -1;
  } else if (nasm_next_line_ < 0 || line < nasm_next_line_ || line - nasm_next_line_ > MAX_BLANK_CATCH_UP) {
    write_line_mark(line, 1);
    nasm_next_line_ = line + 1;
  } else {
    for (; nasm_next_line_ < line; ++nasm_next_line_) text_.put('\n');
    ++nasm_next_line_;
  }
  // The text's buffer has room past its end for the last block.
  text_.write_blocks(out_.data(), out_.size());
  out_.clear();
  out_line_ends_ = 0;
  out_line_ends_counted_ = true;
  label_line_end_ = std::string::npos;
}

void pass::read_file(source& in, std::uint32_t file) {
  statement_reader reader(in, format_.family->statement_comments);
  const statement_reader* outer = reader_;
  reader_ = &reader;
  for (;;) {
    line_ = input_place(file, reader.line_number() + 1);
    if (!reader.next_line()) break;
    line_ = input_place(file, reader.line_number());
    if (reader.comments().empty()) [[likely]] {
      for (std::string_view statement : reader.statements()) take_statement(statement);
    } else {
      convert_commented_line(reader.statements(), reader.comments());
    }
    finish_line(line_);
  }
  if (long opened = reader.open_comment_line()) {
    warn_at(input_place(file, opened), "a comment \"/*\" opened here runs to the end of the file");
  }
  reader_ = outer;
}

void pass::include_file(std::string_view name) {
  if (include_depth_ == MAX_INCLUDE_DEPTH) {
    throw statement_error{"files included more than " + std::to_string(MAX_INCLUDE_DEPTH) +
                          " deep, the tool's limit (a file that includes itself?)"};
  }
  if (include_reads_ == MAX_INCLUDE_READS) {
    throw statement_error{"more than " + std::to_string(MAX_INCLUDE_READS) + " files read by .include, the tool's limit"};
  }
  ++include_reads_;
  found_file found = find_file(name, include_directories_);
  std::uint32_t file = file_number(found.name);
  // The includer's line so far comes before the included lines; the rest of
  // it after them, under a %line of its own.
  long place = line_;
  finish_line(place);
  std::string_view statement = statement_;
  bool counting = counting_references_;
  counting_references_ = true;
  ++include_depth_;
  source in(found.file.get(), file_names_[file].c_str());
  read_file(in, file);
  --include_depth_;
  counting_references_ = counting;
  statement_ = statement;
  line_ = place;
}

conversion_result pass::run(source& in) {
  text_.write(out_.data(), out_.size());  // the sections every object has
  out_.clear();
  write_line_mark(input_place(0, 1), 1);
  try {
    read_file(in, 0);
    finish_input();
  } catch (const statement_error& error) {
    reader_ = nullptr;
    std::string message = "FATAL: ";
    message += file_names_[place_file(line_)];
    message += ':';
    message += std::to_string(place_line(line_));
    message += ": ";
    message += error.reason;
    message += '\n';
    throw fatal_error{255, std::move(message), 0};
  }
  reader_ = nullptr;
  conversion_result result;
  if (got_relative_) {
    // gas's undefined _GLOBAL_OFFSET_TABLE_, which NASM writes for a reference
    // or a declaration it must keep: a global without a definition is one.
    symbol_facts& got = symbols_.at(GOT_SYMBOL);
    if (!got.defined) got.global = true;
  }
  if (!format_.preamble.empty()) result.declarations.emplace_back(format_.preamble);
  symbols_.append_declarations(result.declarations);
  result.declarations.insert(result.declarations.end(), equ_lines_.begin(), equ_lines_.end());
  symbols_.visit_in_order([this, &result](std::string_view name, const symbol_facts& facts) {
    if (facts.plt_branch_in_own_section) {
      result.plain_plt_branch_targets.push_back({nasm_name(name), sections_.at(facts.label_section - 1).name});
    }
    if (!format_.branches_through_plt) return;
    if (facts.used && !facts.defined) {
      result.plain_plt_branch_targets.push_back({nasm_name(name), {}, true});
      return;
    }
    // gas relocates a branch to a weak symbol, or an alias, against the symbol too.
    std::uint32_t label_section = symbols_.alias_end(facts).label_section;
    if ((facts.global || facts.weak) && label_section != 0) {
      result.plain_plt_branch_targets.push_back({nasm_name(name), sections_.at(label_section - 1).name, true});
    }
  });
  std::sort(result.plain_plt_branch_targets.begin(), result.plain_plt_branch_targets.end());
  result.jump_targets = std::move(jump_targets_);
  result.open_jumps = open_jump_marks_;
  if (symbol_marks_) result.symbol_choices = symbols_.symbol_choices();
  for (std::size_t kind = 0; kind < format_.family->dropped_kinds.size(); ++kind) {
    if (dropped_counts_[kind] > 0) result.dropped.push_back({format_.family->dropped_kinds[kind], dropped_counts_[kind]});
  }
  return result;
}

}  // namespace quorvex::modern
