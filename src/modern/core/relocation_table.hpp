// gas's relocation suffixes on 32-bit x86 ELF and what NASM writes for each:
// one table, held against `objdump -dr` of both assemblers' objects.
#pragma once

#include <string_view>

namespace quorvex::modern {

struct relocation_row {
  std::string_view gas_suffix;  // after '@', as GCC and clang write it (either case is read)
  std::string_view nasm_wrt;    // NASM's special symbol after "wrt", empty when NASM has none
  std::string_view relocation;  // the relocation gas makes, for messages
  bool branch_only = false;     // NASM writes it only as a call or jump target
};

inline constexpr relocation_row RELOCATIONS[] = {
    {"GOTOFF", "..gotoff", "R_386_GOTOFF"},
    // gas makes R_386_GOT32X for the loads a linker may relax, NASM R_386_GOT32: the
    // same GOT slot either way.
    {"GOT", "..got", "R_386_GOT32"},
    // NASM makes R_386_PLT32 only for a PC-relative field: "call f wrt ..plt",
    // never "dd f wrt ..plt" or "mov eax, f wrt ..plt".
    {"PLT", "..plt", "R_386_PLT32", true},
    {"GOTPC", "..gotpc", "R_386_GOTPC"},
    {"INDNTPOFF", "..tlsie", "R_386_TLS_IE"},
    {"NTPOFF", "", "R_386_TLS_LE"},
    {"TPOFF", "", "R_386_TLS_LE_32"},
    {"GOTNTPOFF", "", "R_386_TLS_GOTIE"},
    {"TLSGD", "", "R_386_TLS_GD"},
    {"TLSLDM", "", "R_386_TLS_LDM"},
    {"DTPOFF", "", "R_386_TLS_LDO_32"},
    {"TLSDESC", "", "R_386_TLS_GOTDESC"},
    {"TLSCALL", "", "R_386_TLS_DESC_CALL"},
    {"SIZE", "", "R_386_SIZE32"},
};

// The symbol gas turns into a GOT-relative-to-here reference (R_386_GOTPC) with
// no suffix: `addl $_GLOBAL_OFFSET_TABLE_, %ebx` after the thunk call.
inline constexpr std::string_view GOT_SYMBOL = "_GLOBAL_OFFSET_TABLE_";

// The row for a suffix in either case, or null.
const relocation_row* find_relocation(std::string_view gas_suffix);

}  // namespace quorvex::modern
