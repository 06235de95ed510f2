// gas's relocation suffixes on 32-bit x86 ELF and what NASM writes for each:
// one table, held against `objdump -dr` of both assemblers' objects.
#pragma once

#include "modern/core/relocation_table.hpp"

namespace quorvex::modern {

inline constexpr relocation_row ELF32_RELOCATIONS[] = {
    {relocation_kind::gotoff, relocation_outcome::written, " wrt ..gotoff", "R_386_GOTOFF"},
    // gas makes R_386_GOT32X for the loads a linker may relax, NASM R_386_GOT32: the
    // same GOT slot either way.
    {relocation_kind::got, relocation_outcome::written, " wrt ..got", "R_386_GOT32"},
    // NASM makes R_386_PLT32 only for a PC-relative field: "call f wrt ..plt",
    // never "dd f wrt ..plt" or "mov eax, f wrt ..plt".
    {relocation_kind::plt, relocation_outcome::written, " wrt ..plt", "R_386_PLT32", true},
    {relocation_kind::gotpc, relocation_outcome::written, " wrt ..gotpc", "R_386_GOTPC"},
    {relocation_kind::indntpoff, relocation_outcome::written, " wrt ..tlsie", "R_386_TLS_IE"},
    {relocation_kind::ntpoff, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_LE"},
    {relocation_kind::tpoff, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_LE_32"},
    {relocation_kind::gotntpoff, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_GOTIE"},
    {relocation_kind::tlsgd, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_GD"},
    {relocation_kind::tlsldm, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_LDM"},
    {relocation_kind::dtpoff, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_LDO_32"},
    {relocation_kind::tlsdesc, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_GOTDESC"},
    {relocation_kind::tlscall, relocation_outcome::no_nasm_relocation, {}, "R_386_TLS_DESC_CALL"},
    {relocation_kind::size, relocation_outcome::no_nasm_relocation, {}, "R_386_SIZE32"},
    // gas counts the GOT's distance from the start of the instruction, NASM from
    // the field: $$-$ takes the field's offset in the instruction back out.
    {relocation_kind::got_symbol, relocation_outcome::written, "+$$-$ wrt ..gotpc", "R_386_GOTPC"},
};
static_assert(relocation_rows_are_sound(ELF32_RELOCATIONS));

}  // namespace quorvex::modern
