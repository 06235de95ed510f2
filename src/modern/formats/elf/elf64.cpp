// -f elf64: gas as GCC and clang write it for x86-64 ELF, and NASM's elf64 output.
#include "modern/formats/elf/elf64_relocations.hpp"
#include "modern/formats/elf/elf_family.hpp"
#include "modern/formats/format_registry.hpp"

namespace quorvex::modern {

// 64-bit code ignores the CS, DS, ES and SS overrides, which gas writes
// without a word ("notrack" is DS's byte, "nopw %cs:..." pads); NASM writes
// the same bytes and warns at each.
const object_format ELF64 = {"elf64", &ELF, &x86::X86_64, ELF64_RELOCATIONS, true, "[warning -prefix-seg]"};

}  // namespace quorvex::modern
