// gas's relocation specifiers on 32-bit x86 ELF and what NASM writes for each:
// one table, held against `objdump -dr` of both assemblers' objects.
#pragma once

#include "modern/core/relocation_table.hpp"

namespace quorvex::modern {

inline constexpr relocation_row ELF32_RELOCATIONS[] = {
    {relocation_specifier::gotoff, relocation_outcome::written, " wrt ..gotoff", "R_386_GOTOFF"},
    // gas makes R_386_GOT32X for the loads a linker may relax, NASM R_386_GOT32: the
    // same GOT slot either way.
    {relocation_specifier::got, relocation_outcome::written, " wrt ..got", "R_386_GOT32"},
    // NASM makes R_386_PLT32 only for a PC-relative field: "call f wrt ..plt",
    // never "dd f wrt ..plt" or "mov eax, f wrt ..plt".
    {relocation_specifier::plt, relocation_outcome::written, " wrt ..plt", "R_386_PLT32", true},
    {relocation_specifier::gotpc, relocation_outcome::written, " wrt ..gotpc", "R_386_GOTPC"},
    {relocation_specifier::indntpoff, relocation_outcome::written, " wrt ..tlsie", "R_386_TLS_IE"},
    {relocation_specifier::ntpoff, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_LE"},
    {relocation_specifier::tpoff, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_LE_32"},
    {relocation_specifier::gotntpoff, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_GOTIE"},
    {relocation_specifier::tlsgd, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_GD"},
    {relocation_specifier::tlsldm, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_LDM"},
    {relocation_specifier::dtpoff, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_LDO_32"},
    {relocation_specifier::tlsdesc, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_GOTDESC"},
    {relocation_specifier::tlscall, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_DESC_CALL"},
    {relocation_specifier::size, relocation_outcome::no_nasm_relocation, {}, "R_386_SIZE32"},
    // gas counts the GOT's distance from the start of the instruction, NASM from
    // the field: $$-$ takes the field's offset in the instruction back out.
    {relocation_specifier::got_symbol, relocation_outcome::written, "+$$-$ wrt ..gotpc", "R_386_GOTPC"},
};
static_assert(relocation_rows_are_sound(ELF32_RELOCATIONS));

}  // namespace quorvex::modern
