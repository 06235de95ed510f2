#include "modern/formats/elf/elf_sections.hpp"

namespace quorvex::modern {

namespace {

constexpr section_attributes attributes(section_contents contents, std::string_view flags) {
  section_attributes a{.contents = contents};
  for (char c : flags) {
    if (c == 'a') a.alloc = true;
    if (c == 'w') a.write = true;
    if (c == 'x') a.exec = true;
    if (c == 'T') a.tls = true;
  }
  return a;
}

using enum section_contents;
using enum name_match;

// What GNU as gives a section by its name (its table of special sections),
// the first matching row counting.
constexpr section_name_row SECTION_NAMES[] = {
    {".text", dotted, attributes(progbits, "ax"), false},
    {".data", dotted, attributes(progbits, "aw"), false},
    {".bss", dotted, attributes(nobits, "aw"), false},
    {".rodata", dotted, attributes(progbits, "a"), false},
    {".tdata", dotted, attributes(progbits, "awT"), false},
    {".tbss", dotted, attributes(nobits, "awT"), false},
    {".init_array", dotted, attributes(init_array, "aw"), false},
    {".fini_array", dotted, attributes(fini_array, "aw"), false},
    {".preinit_array", dotted, attributes(preinit_array, "aw"), false},
    {".note.GNU-stack", exact, attributes(progbits, ""), false},
    {".note", prefix, attributes(note, ""), false},
    {".init", exact, attributes(progbits, "ax"), false},
    {".fini", exact, attributes(progbits, "ax"), false},
    {".ctors", dotted, attributes(progbits, "aw"), false},
    {".dtors", dotted, attributes(progbits, "aw"), false},
    {".data1", exact, attributes(progbits, "aw"), false},
    {".rodata1", exact, attributes(progbits, "a"), false},
    {".comment", exact, attributes(progbits, ""), false},
    // -g output: NASM writes its own debug information with -g.
    {".debug", prefix, attributes(progbits, ""), true},
};

constexpr section_flag_row SECTION_FLAGS[] = {
    {'a', flag_effect::alloc}, {'w', flag_effect::write}, {'x', flag_effect::exec}, {'T', flag_effect::tls},
    {'G', flag_effect::group},
    // Merge and strings: NASM could write them, but it refers to a label in a
    // section by the section and an offset, and a linker that merges entries
    // cannot tell which entry ".LC0-1" meant; gas keeps the symbol there. The
    // bytes and addresses are the same without, the linker only merges less.
    // Link order, retain, exclude: NASM's section line has no word for them.
    {'M', flag_effect::unexpressed}, {'S', flag_effect::unexpressed}, {'o', flag_effect::unexpressed},
    {'R', flag_effect::unexpressed}, {'e', flag_effect::unexpressed}, {'d', flag_effect::unexpressed},
};

constexpr section_type_row SECTION_TYPES[] = {
    {"progbits", progbits},     {"nobits", nobits},         {"note", note},
    {"init_array", init_array}, {"fini_array", fini_array}, {"preinit_array", preinit_array},
};

}  // namespace

const section_rules ELF_SECTIONS = {
    .names = SECTION_NAMES, .flags = SECTION_FLAGS, .types = SECTION_TYPES, .groups_by_directive = true};

}  // namespace quorvex::modern
