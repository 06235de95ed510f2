// The ELF family: gas's directives as GCC and clang write them for ELF, and
// what its formats (elf32) share of NASM's ELF output.
#include "modern/formats/elf/elf_family.hpp"

#include <algorithm>
#include <array>

#include "modern/directives/directive_handlers.hpp"
#include "modern/formats/call_frames.hpp"
#include "modern/formats/elf/elf_sections.hpp"
#include "modern/formats/elf/group_copies.hpp"
#include "modern/formats/elf/weak_definitions.hpp"
#include "modern/formats/shared_directives.hpp"

namespace quorvex::modern {

namespace {

using enum directive_effect;

// The kinds of dropped line, in the summary's order.
constexpr std::array<std::string_view, 7> DROPPED_KINDS = {".cfi_* for .debug_frame", ".file", ".ident", ".loc", ".addrsig*",
                                                           ".debug_* sections", "listing lines"};
static_assert(DROPPED_KINDS.size() <= MAX_DROPPED_KINDS);
constexpr int CFI = 0, FILE_NAME = 1, IDENT = 2, LOC = 3, ADDRSIG = 4, DEBUG_SECTIONS = 5, LISTING = 6;

// ELF's own rows: its symbol facts and sizes, and commons with an alignment in bytes.
constexpr std::array ELF_ROWS = {
    row(".comm", symbol, common_symbol),
    // Call-frame information, written as .eh_frame (formats/call_frames.hpp).
    directive_row{".cfi_", symbol, call_frame_directive, CFI, true},
    row(".hidden", symbol, symbol_list, make_hidden),
    row(".internal", symbol, symbol_list, make_internal),
    row(".local", symbol, symbol_list, make_local),
    row(".protected", symbol, symbol_list, make_protected),
    row(".size", symbol, symbol_size),
    row(".symver", symbol, not_expressible),
    row(".type", symbol, symbol_type_directive),
    row(".weak", symbol, symbol_list, make_weak),
    // ELF's own that the mode does not translate: a .note, thread-local commons,
    // subsections, C++ vtable relocations, attributes and groups (.linkonce's too).
    untranslated(".version"), untranslated(".tls_common"), untranslated(".subsection"),
    untranslated(".vtable_entry"), untranslated(".vtable_inherit"), untranslated(".gnu_attribute"),
    untranslated(".attach_to_group"), untranslated(".rva"), untranslated(".linkonce"),
};
// With the shared rows, sorted by name (the lookup halves the table); a prefix
// row sorts before the names it covers.
constexpr auto DIRECTIVES = merged_rows(ELF_ROWS, shared_directive_rows({.file_name = FILE_NAME, .ident = IDENT,
                                                                         .loc = LOC, .addrsig = ADDRSIG, .listing = LISTING}));
static_assert(directive_rows_are_sound(DIRECTIVES, DROPPED_KINDS.size()));

// Only ELF has weak symbols NASM can write (COFF's .weak is refused); the
// COMDAT copies' commons come first, and their definitions are no warning's.
constexpr std::array<finish_hook, 3> FINISH_HOOKS = {settle_group_copies, warn_about_weak_definitions, write_call_frames};

}  // namespace

const object_family ELF = {
    .name = "ELF",
    .member = elf_family,
    .at_sign_in_names = false,
    // gas takes 2**31, NASM's section line no more than 2**30.
    .largest_alignment_power = 30,
    .alignment_limit_owner = {},
    // gas for Linux and for mingw alike ("/APP", "/NO_APP" around inline assembly).
    .statement_comments = "/",
    .directives = DIRECTIVES,
    .sections = &ELF_SECTIONS,
    .eh_frame_section = "section .eh_frame",
    .eh_frame_attributes = " progbits alloc noexec nowrite align=",
    .dropped_kinds = DROPPED_KINDS,
    .dropped_section_kind = DEBUG_SECTIONS,
    .make_state = make_call_frame_state,
    .finish_hooks = FINISH_HOOKS,
    .weak_group_copies = true,
    .byte_relocations = true,
};

}  // namespace quorvex::modern
