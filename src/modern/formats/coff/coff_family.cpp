// The COFF family: gas's directives as mingw GCC and clang write them for
// Windows, and what its formats (win32) share of NASM's COFF output.
#include "modern/formats/coff/coff_family.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "modern/directives/directive_handlers.hpp"
#include "modern/formats/coff/coff_directives.hpp"
#include "modern/formats/coff/coff_sections.hpp"
#include "modern/formats/shared_directives.hpp"

namespace quorvex::modern {

namespace {

using enum directive_effect;

// The kinds of dropped line, in the summary's order.
constexpr std::array<std::string_view, 8> DROPPED_KINDS = {
    ".cfi_* for .debug_frame", ".file", ".ident", ".loc", ".def", ".addrsig*", ".debug_* sections", "listing lines"};
static_assert(DROPPED_KINDS.size() <= MAX_DROPPED_KINDS);
constexpr int CFI = 0, FILE_NAME = 1, IDENT = 2, LOC = 3, DEFINITION = 4, ADDRSIG = 5, DEBUG_SECTIONS = 6, LISTING = 7;

// COFF's own rows: its .def blocks, commons with a power of two, COMDAT copies.
// ELF's visibility, .size, .symver and .type NAME,@KIND are not COFF's: gas
// does not know them here either.
constexpr std::array COFF_ROWS = {
    row(".comm", symbol, coff_common_symbol),
    row(".def", symbol, coff_symbol_definition, DEFINITION),
    row(".endef", symbol, coff_definition_end, DEFINITION),
    row(".linkonce", section, coff_link_once),
    // Image- and section-relative words: NASM's win32 output has neither relocation
    // (the .secrel32 words of -g output go with their debug sections).
    row(".rva", data, not_expressible),
    row(".scl", symbol, coff_storage_class, DEFINITION),
    row(".secrel32", data, not_expressible),
    row(".type", symbol, coff_definition_detail, DEFINITION),
    // A weak external with its default symbol: NASM's win32 output has none.
    row(".weak", symbol, not_expressible),
    row(".ABORT", refused, stop_directive, stop_abort),
    // Call-frame information, written as .eh_frame (formats/call_frames.hpp):
    // mingw's 32-bit unwinder is DWARF's.
    directive_row{".cfi_", symbol, call_frame_directive, CFI, true},
    row(".version", symbol, no_effect),  // gas reads it and writes nothing on COFF
    // The rest of a .def block's entries, and section indexes.
    untranslated(".dim"), untranslated(".tag"), untranslated(".val"), untranslated(".ln"), untranslated(".size"),
    untranslated(".sdef"), untranslated(".secidx"),
};
// With the shared rows, sorted by name (the lookup halves the table); a prefix
// row sorts before the names it covers.
constexpr auto DIRECTIVES = merged_rows(COFF_ROWS, shared_directive_rows({.file_name = FILE_NAME, .ident = IDENT,
                                                                          .loc = LOC, .addrsig = ADDRSIG, .listing = LISTING}));
static_assert(directive_rows_are_sound(DIRECTIVES, DROPPED_KINDS.size()));

std::unique_ptr<object_family_state> make_coff_state() { return std::make_unique<coff_state>(); }

constexpr std::array<finish_hook, 1> FINISH_HOOKS = {write_call_frames};

}  // namespace

const object_family COFF = {
    .name = "COFF",
    .member = coff_family,
    .at_sign_in_names = true,
    // A COFF section's alignment flags end at 8192 bytes: gas refuses more,
    // NASM writes 8192 without a word.
    .largest_alignment_power = 13,
    .alignment_limit_owner = "a COFF section",
    // gas for Linux and for mingw alike ("/APP", "/NO_APP" around inline assembly).
    .statement_comments = "/",
    .directives = DIRECTIVES,
    .sections = &COFF_SECTIONS,
    .eh_frame_section = "section .eh_frame",
    .eh_frame_attributes = " rdata align=",
    .dropped_kinds = DROPPED_KINDS,
    .dropped_section_kind = DEBUG_SECTIONS,
    .make_state = make_coff_state,
    .finish_hooks = FINISH_HOOKS,
};

}  // namespace quorvex::modern
