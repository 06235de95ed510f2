// -f win32: gas as mingw GCC and clang write it for 32-bit Windows, and NASM's
// win32 (COFF) output.
#include <algorithm>
#include <array>

#include "modern/formats/coff/coff_directives.hpp"
#include "modern/formats/coff/coff_sections.hpp"
#include "modern/directives/directive_handlers.hpp"
#include "modern/formats/format_registry.hpp"
#include "modern/formats/shared_directives.hpp"

namespace quorvex::modern {

namespace {

using enum directive_effect;

// The kinds of dropped line, in the summary's order.
constexpr std::array<std::string_view, 8> DROPPED_KINDS = {
    ".cfi_*", ".file", ".ident", ".loc", ".def", ".addrsig*", ".debug_* sections", "listing lines"};
static_assert(DROPPED_KINDS.size() <= MAX_DROPPED_KINDS);
constexpr int CFI = 0, FILE_NAME = 1, IDENT = 2, LOC = 3, DEFINITION = 4, ADDRSIG = 5, DEBUG_SECTIONS = 6, LISTING = 7;

// With the shared rows, sorted by name (the lookup halves the table); a prefix
// row sorts before the names it covers. ELF's visibility, .size, .symver and
// .type NAME,@KIND are not COFF's: gas does not know them here either.
constexpr std::array COFF_ROWS = {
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
    row(".comm", symbol, coff_common_symbol),
    row(".data", section, standard_section_switch, data_section),
    row(".def", symbol, coff_symbol_definition, DEFINITION),
    row(".double", data, float_data, 8),
    row(".endef", symbol, coff_definition_end, DEFINITION),
    row(".equ", symbol, set_symbol),
    row(".equiv", symbol, set_symbol),
    drop(".file", FILE_NAME),
    row(".fill", data, fill_data),
    row(".float", data, float_data, 4),
    row(".global", symbol, symbol_list, make_global),
    row(".globl", symbol, symbol_list, make_global),
    drop(".ident", IDENT),
    row(".int", data, integer_data, 4),
    row(".intel_syntax", symbol, not_expressible),
    row(".lcomm", symbol, local_common_symbol),
    row(".linkonce", section, coff_link_once),
    drop(".loc", LOC),
    drop(".loc_mark_labels", LOC),
    row(".long", data, integer_data, 4),
    row(".p2align", data, alignment, as_power_of_two),
    row(".popsection", section, pop_section),
    row(".previous", section, previous_section),
    row(".pushsection", section, push_section),
    row(".quad", data, integer_data, 8),
    // Image- and section-relative words: NASM's win32 output has neither relocation
    // (the .secrel32 words of -g output go with their debug sections).
    row(".rva", data, not_expressible),
    row(".scl", symbol, coff_storage_class, DEFINITION),
    row(".secrel32", data, not_expressible),
    row(".section", section, section_switch),
    row(".set", symbol, set_symbol),
    row(".short", data, integer_data, 2),
    row(".single", data, float_data, 4),
    row(".skip", data, space_data),
    row(".sleb128", data, leb128_data, signed_leb),
    row(".space", data, space_data),
    row(".string", data, string_data, zero_terminated),
    row(".text", section, standard_section_switch, text_section),
    row(".type", symbol, coff_definition_detail, DEFINITION),
    row(".uleb128", data, leb128_data, unsigned_leb),
    row(".value", data, integer_data, 2),
    // A weak external with its default symbol: NASM's win32 output has none.
    row(".weak", symbol, not_expressible),
    row(".word", data, integer_data, 2),
    row(".zero", data, space_data),
    row(".ABORT", refused, stop_directive, stop_abort),
    row(".version", symbol, no_effect),  // gas reads it and writes nothing on COFF
    // The rest of a .def block's entries, and section indexes.
    untranslated(".dim"), untranslated(".tag"), untranslated(".val"), untranslated(".ln"), untranslated(".size"),
    untranslated(".sdef"), untranslated(".secidx"),
};
constexpr auto DIRECTIVES = merged_rows(COFF_ROWS, SHARED_REFUSED_ROWS, listing_rows(LISTING));
static_assert(directive_rows_are_sound(DIRECTIVES, DROPPED_KINDS.size()));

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

constexpr section_rules COFF_SECTIONS = {SECTION_NAMES, SECTION_FLAGS, {}, COMDAT_SELECTIONS,
                                         append_coff_section_attributes, MOST_COFF_SECTIONS};

// Section-relative offsets, as clang addresses thread-local data.
constexpr std::array<std::string_view, 1> UNWRITABLE_RELOCATIONS = {"SECREL32"};

}  // namespace

const object_format WIN32 = {
    .name = "win32",
    .has_pic_relocations = false,
    .at_sign_in_names = true,
    .unwritable_relocations = UNWRITABLE_RELOCATIONS,
    // A COFF section's alignment flags end at 8192 bytes: gas refuses more,
    // NASM writes 8192 without a word.
    .largest_alignment_power = 13,
    .alignment_limit_owner = "a COFF section",
    // gas for Linux and for mingw alike ("/APP", "/NO_APP" around inline assembly).
    .statement_comments = "/",
    .word_size = 2,
    .directives = DIRECTIVES,
    .sections = &COFF_SECTIONS,
    .dropped_kinds = DROPPED_KINDS,
    .dropped_section_kind = DEBUG_SECTIONS,
};

}  // namespace quorvex::modern
