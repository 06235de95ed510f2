// -f elf32: gas as GCC and clang write it for 32-bit ELF, and NASM's elf32 output.
#include "modern/formats/elf/elf32_relocations.hpp"
#include "modern/formats/elf/elf_family.hpp"
#include "modern/formats/format_registry.hpp"

namespace quorvex::modern {

const object_format ELF32 = {"elf32", &ELF, &x86::I386, ELF32_RELOCATIONS};

}  // namespace quorvex::modern
