// gas's relocation suffixes on x86-64 ELF and what NASM's elf64 output writes
// for each: one table, held against `objdump -dr` of both assemblers' objects.
#pragma once

#include "modern/core/relocation_table.hpp"

namespace quorvex::modern {

inline constexpr relocation_row ELF64_RELOCATIONS[] = {
    // gas makes R_X86_64_(REX_)GOTPCRELX for the loads a linker may relax,
    // NASM R_X86_64_GOTPCREL: the same GOT slot either way.
    {relocation_kind::gotpcrel, relocation_outcome::written, " wrt ..got", "R_X86_64_GOTPCREL"},
    {relocation_kind::plt, relocation_outcome::written, " wrt ..plt", "R_X86_64_PLT32", true},
    // The large model's 64-bit GOT offsets.
    {relocation_kind::got, relocation_outcome::written, " wrt ..got", "R_X86_64_GOT64"},
    {relocation_kind::gotoff, relocation_outcome::written, " wrt ..gotoff", "R_X86_64_GOTOFF64"},
    // NASM's "wrt ..gottpoff" leaves an extern untyped ("extern x:tls" too), and
    // the linker refuses a TLS reference to a symbol that is not TLS. Compilers
    // write initial-exec loads for externs alone.
    {relocation_kind::gottpoff, relocation_outcome::untyped_symbol, {}, "R_X86_64_GOTTPOFF"},
    {relocation_kind::tpoff, relocation_outcome::no_nasm_relocation, {}, "R_X86_64_TPOFF32"},
    {relocation_kind::tlsgd, relocation_outcome::no_nasm_relocation, {}, "R_X86_64_TLSGD"},
    {relocation_kind::tlsld, relocation_outcome::no_nasm_relocation, {}, "R_X86_64_TLSLD"},
    {relocation_kind::dtpoff, relocation_outcome::no_nasm_relocation, {}, "R_X86_64_DTPOFF32"},
    {relocation_kind::tlsdesc, relocation_outcome::no_nasm_relocation, {}, "R_X86_64_GOTPC32_TLSDESC"},
    {relocation_kind::tlscall, relocation_outcome::no_nasm_relocation, {}, "R_X86_64_TLSDESC_CALL"},
    {relocation_kind::pltoff, relocation_outcome::no_nasm_relocation, {}, "R_X86_64_PLTOFF64"},
    {relocation_kind::size, relocation_outcome::no_nasm_relocation, {}, "R_X86_64_SIZE32"},
};
static_assert(relocation_rows_are_sound(ELF64_RELOCATIONS));

}  // namespace quorvex::modern
