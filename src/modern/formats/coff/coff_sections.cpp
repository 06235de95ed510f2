#include "modern/formats/coff/coff_sections.hpp"

#include "modern/core/directive_context.hpp"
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

using enum section_contents;
using enum name_match;

constexpr section_attributes CODE = {.contents = progbits, .alloc = true, .exec = true};
constexpr section_attributes DATA = {.contents = progbits, .alloc = true, .write = true};
constexpr section_attributes READ_ONLY = {.contents = progbits, .alloc = true};
constexpr section_attributes BSS = {.contents = nobits, .alloc = true, .write = true};

// What GNU as gives a COFF section by its name (held against its objects):
// only these four names are known, every other is loaded writable data.
constexpr section_name_row SECTION_NAMES[] = {
    {".text", exact, CODE, false},
    {".data", exact, DATA, false},
    {".bss", exact, BSS, false},
    {".rdata", exact, READ_ONLY, false},
    // -g output: NASM writes its own debug information with -g.
    {".debug", prefix, READ_ONLY, true},
    {"", prefix, DATA, false},
};

// gas's COFF letters. 'n', 'e' and 'y' (not loaded, excluded, not readable: clang's
// .drectve is "yn") leave nothing loaded; 's' (shared) and the alignment digits
// NASM cannot say.
constexpr section_flag_row SECTION_FLAGS[] = {
    {'b', flag_effect::bss},   {'d', flag_effect::data},      {'e', flag_effect::unexpressed},
    {'n', flag_effect::unexpressed}, {'r', flag_effect::read_only}, {'w', flag_effect::write},
    {'x', flag_effect::exec},        {'y', flag_effect::unexpressed},
};

// The selection words, as clang writes them after the flags and gas after .linkonce.
// clang's -ffunction-sections gives every function and datum a "one_only" section,
// and a function's jump table an "associative" one, kept while its function's is:
// the function's section is a plain one here, always kept, and so is the table's.
constexpr comdat_row COMDAT_SELECTIONS[] = {
    {"one_only", false},  {"associative", false}, {"discard", true},
    {"same_size", true},  {"same_contents", true}, {"largest", true},
};

// A COFF symbol's section number is a signed 16-bit word: NASM's numbers past
// 32767 wrap to negative ones (gas refuses: "too many sections").
constexpr std::size_t MOST_COFF_SECTIONS = 32767;


}  // namespace

const section_rules COFF_SECTIONS = {SECTION_NAMES, SECTION_FLAGS, {}, COMDAT_SELECTIONS,
                                     append_coff_section_attributes, MOST_COFF_SECTIONS};

void check_comdat_copy(const section_state& section) {
  if (!section.in_group || kind_word(section.attributes) == "rdata") return;
  throw statement_error{"a COMDAT section of code or writable data, whose one copy NASM's win32 output cannot share"};
}

void coff_link_once(directive_context& p, std::string_view arguments, int) {
  std::string_view word = arguments.empty() ? "discard" : arguments;  // gas's default selection
  const comdat_row* selection = find_comdat_selection(*p.format().family->sections, word);
  if (selection == nullptr) throw statement_error{"an unknown .linkonce selection \"" + std::string(word) + '"'};
  p.sections().make_current_link_once();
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
