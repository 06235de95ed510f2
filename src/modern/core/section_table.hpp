// The sections of the file: which one is current, the stack of .pushsection
// and .previous, and per name what was written the first time it appeared.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modern/core/format_tables.hpp"
#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

// A section directive's words: the name, the flag string when the directive
// has one (it may be empty: ""), and the type word without its '@'.
struct section_request {
  std::string_view name;
  bool has_flags = false;
  std::string_view flags;
  std::string_view type;
  bool comdat = false;  // a COFF COMDAT section of which the linker keeps one copy
  bool link_once = false;  // a COFF selection word of any kind: gas makes the section link-once
};

// The request of a directive that gives only a name (".text", ".bss").
inline section_request section_named(std::string_view name) {
  section_request request;
  request.name = name;
  return request;
}

struct section_state {
  std::string name;  // as gas spells it
  section_attributes attributes;
  bool dropped = false;   // a .debug_* section: nothing in it is written
  bool in_group = false;  // a COMDAT group section (ELF's "G", COFF's selection word)
  // COFF's link-once section (any selection word, or .linkonce), of which gas
  // writes the call frames in a section of their own (frames/frame_text.hpp).
  bool link_once = false;
  std::int64_t alignment = 1;  // the largest its text has raised it to (it starts at one: align=1)
};

class section_table {
 public:
  // The sections gas makes in every object (.text, .data, .bss), declared in
  // that order with .text current; their section lines go to out.
  explicit section_table(const section_rules& rules, nasm_text& out);

  // Makes a section current (".section NAME,FLAGS,TYPE", ".text"), declaring it
  // on first sight.
  // Appends the NASM section line to out, or nothing for a dropped section.
  // Throws statement_error for a flag letter the format does not know.
  void switch_to(const section_request& request, nasm_text& out);
  // .pushsection NAME...: the same, remembering what was current.
  void push(const section_request& request, nasm_text& out);
  // .popsection and .previous. Throw statement_error when there is nothing to go back to.
  void pop(nasm_text& out);
  void previous(nasm_text& out);

  // Asked of every statement, so kept at hand rather than looked up.
  const section_state& current() const { return *current_state_; }
  // Whether what follows is in a COMDAT group: ELF names a group on the
  // directive (a section of one name may be a group's and a plain one, as
  // clang's .text.startup, or .bss with -fno-unique-section-names); COFF's
  // COMDAT is the section's.
  bool current_in_group() const {
    return current_group_ || (!rules_.groups_by_directive && current_state_->in_group);
  }
  // Its place among the sections, counted from 0 in the order they came.
  std::size_t current_index() const { return current_; }
  const section_state& at(std::size_t index) const { return sections_[index]; }
  // Raises the current section's alignment to boundary: whether that is more
  // than its text has raised it to so far.
  bool raise_alignment(std::int64_t boundary) {
    if (boundary <= current_state_->alignment) return false;
    current_state_->alignment = boundary;
    return true;
  }
  // COFF's .linkonce: the current section is link-once from here on, and
  // with a selection of one copy a COMDAT copy (make_current_comdat).
  void make_current_link_once() { current_state_->link_once = true; }
  void make_current_comdat() {
    current_state_->in_group = true;
    current_group_ = true;
  }

 private:
  struct place {
    std::size_t current;
    std::size_t previous;
    bool current_group;
    bool previous_group;
  };
  std::size_t declare(const section_request& request, nasm_text& out);
  bool names_group(const section_request& request) const;
  void make_current(std::size_t index, bool group, nasm_text& out);
  void set_current(std::size_t index) {
    current_ = index;
    current_state_ = &sections_[index];
  }
  void append_attributes(const section_state& section, nasm_text& out) const;

  const section_rules& rules_;
  std::deque<section_state> sections_;  // a deque: the index's views into the names stay valid
  std::unordered_map<std::string_view, std::size_t> index_;
  std::size_t current_ = 0;
  section_state* current_state_ = nullptr;  // sections_[current_]; a deque's elements stay where they are
  std::size_t previous_ = 0;
  bool current_group_ = false;  // the directive that made the current section current named a group
  bool previous_group_ = false;
  std::vector<place> stack_;
  std::size_t written_sections_ = 0;  // the sections of NASM's object: all but the dropped
};

}  // namespace quorvex::modern
