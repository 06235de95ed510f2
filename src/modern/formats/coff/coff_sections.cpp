#include "modern/formats/coff/coff_sections.hpp"

#include "modern/pass/pass.hpp"
#include "modern/core/statement_context.hpp"

namespace quorvex::modern {

namespace {

// NASM's word for the kind of a section, from what the flags said.
std::string_view kind_word(const section_attributes& a) {
  if (a.contents == section_contents::nobits) return "bss";
  if (a.exec) return "code";
  if (a.write) return "data";
  if (a.alloc) return "rdata";
  return "info";  // not loaded ('n', 'e'): the linker leaves it out
}

}  // namespace

void check_comdat_copy(const section_state& section) {
  if (!section.in_group || kind_word(section.attributes) == "rdata") return;
  throw statement_error{"a COMDAT section of code or writable data, whose one copy NASM's win32 output cannot share"};
}

void coff_link_once(pass& p, std::string_view arguments, int) {
  std::string_view word = arguments.empty() ? "discard" : arguments;  // gas's default selection
  const comdat_row* selection = find_comdat_selection(*p.format().sections, word);
  if (selection == nullptr) throw statement_error{"an unknown .linkonce selection \"" + std::string(word) + '"'};
  if (!selection->one_of_copies) return;
  p.sections().make_current_comdat();
  check_comdat_copy(p.sections().current());
}

void append_coff_section_attributes(const section_state& section, nasm_text& out) {
  const section_attributes& a = section.attributes;
  if (a.exec && a.write) throw statement_error{"a writable code section, which NASM's win32 output cannot make"};
  check_comdat_copy(section);
  out += ' ';
  out += kind_word(a);
  // gas starts every COFF section at four bytes and raises it with each
  // alignment directive; the alignment lines raise NASM's the same way.
  out += " align=4";
}

}  // namespace quorvex::modern
