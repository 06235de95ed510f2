/*
 * Holds the constant facts of the 32-bit ELF object format.
 */
#include "modern/formats.hpp"

namespace quorvex::modern {

const object_format ELF32 = {
    .name = "elf32",
    .has_pic_relocations = true,
    .word_size = 2,
};

}  // namespace quorvex::modern
