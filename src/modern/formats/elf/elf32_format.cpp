// -f elf32: gas as GCC and clang write it for 32-bit ELF, and NASM's elf32 output.
#include <algorithm>
#include <array>

#include "modern/directives/directive_handlers.hpp"
#include "modern/formats/format_registry.hpp"
#include "modern/formats/shared_directives.hpp"

namespace quorvex::modern {

namespace {

using enum directive_effect;

// The kinds of dropped line, in the summary's order.
constexpr std::array<std::string_view, 7> DROPPED_KINDS = {".cfi_*", ".file", ".ident", ".loc", ".addrsig*",
                                                           ".debug_* sections", "listing lines"};
static_assert(DROPPED_KINDS.size() <= MAX_DROPPED_KINDS);
constexpr int CFI = 0, FILE_NAME = 1, IDENT = 2, LOC = 3, ADDRSIG = 4, DEBUG_SECTIONS = 5, LISTING = 6;

// With the shared rows, sorted by name (the lookup halves the table); a prefix
// row sorts before the names it covers.
constexpr std::array ELF_ROWS = {
    row(".2byte", data, integer_data, 2),
    row(".4byte", data, integer_data, 4),
    row(".8byte", data, integer_data, 8),
    drop(".addrsig", ADDRSIG, true),
    row(".align", data, alignment, in_bytes),
    row(".ascii", data, string_data, unterminated),
    row(".asciz", data, string_data, zero_terminated),
    row(".balign", data, alignment, in_bytes),
    row(".bss", section, standard_section_switch, bss_section),
    row(".byte", data, integer_data, 1),
    drop(".cfi_", CFI, true),
    row(".code16", symbol, not_expressible),
    row(".code16gcc", symbol, not_expressible),
    row(".code32", symbol, no_effect),
    row(".comm", symbol, common_symbol),
    row(".data", section, standard_section_switch, data_section),
    row(".double", data, float_data, 8),
    row(".equ", symbol, set_symbol),
    row(".equiv", symbol, set_symbol),
    drop(".file", FILE_NAME),
    row(".fill", data, fill_data),
    row(".float", data, float_data, 4),
    row(".global", symbol, symbol_list, make_global),
    row(".globl", symbol, symbol_list, make_global),
    row(".hidden", symbol, symbol_list, make_hidden),
    drop(".ident", IDENT),
    row(".int", data, integer_data, 4),
    row(".intel_syntax", symbol, not_expressible),
    row(".internal", symbol, symbol_list, make_internal),
    row(".lcomm", symbol, local_common_symbol),
    drop(".loc", LOC),
    drop(".loc_mark_labels", LOC),
    row(".local", symbol, symbol_list, make_local),
    row(".long", data, integer_data, 4),
    row(".p2align", data, alignment, as_power_of_two),
    row(".popsection", section, pop_section),
    row(".previous", section, previous_section),
    row(".protected", symbol, symbol_list, make_protected),
    row(".pushsection", section, push_section),
    row(".quad", data, integer_data, 8),
    row(".section", section, section_switch),
    row(".set", symbol, set_symbol),
    row(".short", data, integer_data, 2),
    row(".single", data, float_data, 4),
    row(".size", symbol, symbol_size),
    row(".skip", data, space_data),
    row(".sleb128", data, leb128_data, signed_leb),
    row(".space", data, space_data),
    row(".string", data, string_data, zero_terminated),
    row(".symver", symbol, not_expressible),
    row(".text", section, standard_section_switch, text_section),
    row(".type", symbol, symbol_type_directive),
    row(".uleb128", data, leb128_data, unsigned_leb),
    row(".value", data, integer_data, 2),
    row(".weak", symbol, symbol_list, make_weak),
    row(".word", data, integer_data, 2),
    row(".zero", data, space_data),
    // ELF's own that the mode does not translate: a .note, thread-local commons,
    // subsections, C++ vtable relocations, attributes and groups (.linkonce's too).
    untranslated(".version"), untranslated(".tls_common"), untranslated(".subsection"),
    untranslated(".vtable_entry"), untranslated(".vtable_inherit"), untranslated(".gnu_attribute"),
    untranslated(".attach_to_group"), untranslated(".rva"), untranslated(".linkonce"),
};
constexpr auto DIRECTIVES = merged_rows(ELF_ROWS, SHARED_REFUSED_ROWS, listing_rows(LISTING));
static_assert(directive_rows_are_sound(DIRECTIVES, DROPPED_KINDS.size()));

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

constexpr section_rules ELF_SECTIONS = {SECTION_NAMES, SECTION_FLAGS, SECTION_TYPES};

}  // namespace

const object_format ELF32 = {
    .name = "elf32",
    .has_pic_relocations = true,
    // gas takes 2**31, NASM's section line no more than 2**30.
    .largest_alignment_power = 30,
    .alignment_limit_owner = "NASM's elf32 output",
    // gas for Linux and for mingw alike ("/APP", "/NO_APP" around inline assembly).
    .statement_comments = "/",
    .word_size = 2,
    .directives = DIRECTIVES,
    .sections = &ELF_SECTIONS,
    .dropped_kinds = DROPPED_KINDS,
    .dropped_section_kind = DEBUG_SECTIONS,
};

}  // namespace quorvex::modern
