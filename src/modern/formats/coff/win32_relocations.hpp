// gas's relocation suffixes on 32-bit COFF: none that NASM's win32 output
// writes. gas reads ELF's words here too and refuses them (a format without a
// row does not have the suffix); @SECREL32, as clang addresses thread-local
// data, is a relocation COFF has and NASM's win32 output does not.
#pragma once

#include "modern/core/relocation_table.hpp"

namespace quorvex::modern {

inline constexpr relocation_row WIN32_RELOCATIONS[] = {
    {relocation_kind::secrel32, relocation_outcome::not_in_output, {}, "IMAGE_REL_I386_SECREL"},
};
static_assert(relocation_rows_are_sound(WIN32_RELOCATIONS));

}  // namespace quorvex::modern
