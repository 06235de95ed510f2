/*
 * Follows gas's section directives and writes NASM section lines for them, keeping its own record
 * of the current and previous section. A request passes through declare, which finds the name or,
 * on first sight, works out the attributes from the format's tables and writes the line that
 * carries them; later switches write the bare name. A dropped section takes an index and can be
 * current, yet gets no line. The group flag moves with the current and previous indexes. The rules
 * are held by reference and must outlive the table.
 */
#include "modern/core/section_table.hpp"

#include <array>

#include "modern/core/statement_context.hpp"

namespace quorvex::modern {

namespace {

// NASM's word for each section_contents.
constexpr std::array<std::string_view, 6> CONTENTS_WORDS = {"progbits",   "nobits",     "note",
                                                            "init_array", "fini_array", "preinit_array"};

bool matches(const section_name_row& row, std::string_view name) {
  // substr clamps, so a name shorter than the row's fails here and the cases below can count on
  // its length.
  if (name.substr(0, row.name.size()) != row.name) return false;
  switch (row.match) {
    case name_match::exact: return name.size() == row.name.size();
    // The size test guards the index. A dotted row ".text" takes ".text" and ".text.hot" but not
    // ".textual".
    case name_match::dotted: return name.size() == row.name.size() || name[row.name.size()] == '.';
    case name_match::prefix: return true;
  }
  return false;
}

// NASM's section line has no quoted form: a blank ends the name, ']' ends the
// directive, ';' starts a comment, and a quote stays in the name as written.
bool nasm_keeps_section_name(std::string_view name) {
  for (char c : name) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // blanks.
    if (static_cast<unsigned char>(c) <= ' ' || c == ']' || c == ';' || c == '"' || c == '\'' || c == '`') return false;
  }
  return true;
}

}  // namespace

section_table::section_table(const section_rules& rules, nasm_text& out) : rules_(rules) {
  for (std::string_view name : {".text", ".data", ".bss"}) declare(section_named(name), out);
  // The declarations end on .bss, so .text is made current again, here and in the text.
  set_current(0);
  out += "section .text\n";
}

std::size_t section_table::declare(const section_request& request, nasm_text& out) {
  // A known name keeps the attributes of its first directive; later flags and types are not read.
  if (auto found = index_.find(request.name); found != index_.end()) {
    // COFF may name a COMDAT copy like a plain section (".rdata" with a symbol):
    // NASM's one section of that name cannot be both.
    if (request.comdat && !sections_[found->second].in_group) {
      throw statement_error{"a COMDAT section named like a plain one before it, which NASM cannot keep apart"};
    }
    return found->second;
  }
  section_state section;
  section.name = request.name;
  for (const section_name_row& row : rules_.names) {
    if (!matches(row, request.name)) continue;
    section.attributes = row.attributes;
    section.dropped = row.dropped;
    // The first matching row wins, so the order of the name table matters.
    break;
  }
  // A flag string, even an empty one, replaces the four permissions the name gave; the contents
  // stay until a flag or the type changes them.
  if (request.has_flags) {
    section_attributes& attributes = section.attributes;
    attributes.alloc = attributes.write = attributes.exec = attributes.tls = false;
    for (char letter : request.flags) {
      const section_flag_row* flag = nullptr;
      for (const section_flag_row& row : rules_.flags) {
        if (row.letter == letter) flag = &row;
      }
      if (flag == nullptr) throw statement_error{std::string("a section flag '") + letter + "' this format does not have"};
      switch (flag->effect) {
        case flag_effect::alloc: attributes.alloc = true; break;
        case flag_effect::write: attributes.write = true; break;
        case flag_effect::exec: attributes.exec = true; break;
        case flag_effect::tls: attributes.tls = true; break;
        case flag_effect::group: section.in_group = true; break;
        case flag_effect::unexpressed: break;
        // Letters apply left to right: after a data letter this clears write, and a data letter
        // after it sets write again.
        case flag_effect::read_only: attributes.alloc = true; attributes.write = false; break;
        case flag_effect::data: attributes.alloc = attributes.write = true; break;
        case flag_effect::bss:
          attributes.alloc = attributes.write = true;
          attributes.contents = section_contents::nobits;
          break;
      }
    }
  }
  if (!request.type.empty()) {
    const section_type_row* type = nullptr;
    for (const section_type_row& row : rules_.types) {
      if (row.name == request.type) type = &row;
    }
    if (type == nullptr) throw statement_error{"a section type @" + std::string(request.type) + " this format does not have"};
    // Set after the flags, so a type word overrides the nobits of a bss flag.
    section.attributes.contents = type->contents;
  }
  // A COFF COMDAT section is a copy whose symbols stay local, as ELF's groups
  // (coff_sections.hpp says why).
  if (request.comdat) section.in_group = true;
  section.link_once = request.link_once;
  if (!section.dropped && !nasm_keeps_section_name(section.name)) {
    throw statement_error{"a section name with a blank, a quote, ';' or ']', which NASM's section line cuts or keeps otherwise"};
  }
  // A limit of zero means none, and then nothing is counted. With a limit of 3, a fourth written
  // section makes the count 4 and throws.
  if (!section.dropped && rules_.most_sections != 0 && ++written_sections_ > rules_.most_sections) {
    throw statement_error{"section " + std::to_string(written_sections_) + ", beyond the " +
                          std::to_string(rules_.most_sections) + " sections NASM numbers in this object"};
  }
  sections_.push_back(std::move(section));
  std::size_t index = sections_.size() - 1;
  // The key views the stored name, not the request's, so the section must be in the deque first.
  index_.emplace(sections_.back().name, index);
  if (sections_.back().dropped) return index;
  out += "section ";
  out += sections_.back().name;
  append_attributes(sections_.back(), out);
  out += '\n';
  return index;
}

void section_table::append_attributes(const section_state& section, nasm_text& out) const {
  if (rules_.append_attributes != nullptr) return rules_.append_attributes(section, out);
  const section_attributes& a = section.attributes;
  out += ' ';
  // Indexed by the enum's value, so CONTENTS_WORDS must keep the order of section_contents.
  out += CONTENTS_WORDS[static_cast<std::size_t>(a.contents)];
  out += a.alloc ? " alloc" : " noalloc";
  out += a.exec ? " exec" : " noexec";
  out += a.write ? " write" : " nowrite";
  if (a.tls) out += " tls";
  // gas starts every section at an alignment of one and raises it with each
  // alignment directive; the alignment lines raise NASM's the same way.
  out += " align=1";
}

// Judges the directive itself, since declare leaves a known section's in_group as it was.
bool section_table::names_group(const section_request& request) const {
  if (request.comdat) return true;
  for (char letter : request.flags) {
    for (const section_flag_row& row : rules_.flags) {
      if (row.letter == letter && row.effect == flag_effect::group) return true;
    }
  }
  return false;
}

void section_table::make_current(std::size_t index, bool group, nasm_text& out) {
  previous_ = current_;
  previous_group_ = current_group_;
  current_group_ = group;
  // Naming the current section again still moves previous_ to it; only the line is spared.
  if (index == current_) return;
  set_current(index);
  if (sections_[index].dropped) return;
  out += "section ";
  out += sections_[index].name;
  out += '\n';
}

void section_table::switch_to(const section_request& request, nasm_text& out) {
  // Taken before declare can add one: with three sections, a new one gets index 3, equal to known,
  // and an old one 0 to 2.
  std::size_t known = sections_.size();
  std::size_t index = declare(request, out);
  if (index == known) {
    // Declared just now: its section line has made it NASM's current section.
    previous_ = current_;
    previous_group_ = current_group_;
    current_group_ = names_group(request);
    set_current(index);
    return;
  }
  make_current(index, names_group(request), out);
}

void section_table::push(const section_request& request, nasm_text& out) {
  stack_.push_back({current_, previous_, current_group_, previous_group_});
  switch_to(request, out);
}

void section_table::pop(nasm_text& out) {
  if (stack_.empty()) throw statement_error{".popsection without a .pushsection"};
  place back = stack_.back();
  stack_.pop_back();
  make_current(back.current, back.current_group, out);
  // make_current has just set previous_ to the section being left. With current 1 and previous 0,
  // a push to 2 and a pop would otherwise end with previous 2 instead of 0.
  previous_ = back.previous;
  previous_group_ = back.previous_group;
}

void section_table::previous(nasm_text& out) {
  std::size_t before = previous_;
  // The two places swap, so a second .previous returns to where the first began.
  make_current(before, previous_group_, out);
}

}  // namespace quorvex::modern
