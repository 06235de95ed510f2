// The NASM macros the text aligns with, written above it. gas counts its
// alignment in bytes, may skip no more than a maximum, raises the section's
// alignment either way, and pads code with the no-op forms below (as GNU as
// writes them for a plain i386: held against its objects for every length
// up to 31); NASM's align has no maximum and other no-ops, so the text says
// each padding out. The macros define no label: NASM's win32 output gives a
// COMDAT section whose first label is not its symbol a second symbol of that name.
#pragma once

#include <string_view>

namespace quorvex::modern {

inline constexpr std::string_view ALIGNMENT_MACROS =
    // ??code_align BOUNDARY, MOST: no-ops; a padding of more than 20 bytes
    // jumps over the rest.
    "%macro ??code_align 2\n"
    "sectalign %1\n"
    "%%skip equ (%1 - ($ - $$) % %1) % %1\n"
    "%%pad equ %%skip * (%%skip <= %2)\n"
    "%%jump equ %%pad > 20\n"
    "%%rest equ %%pad - 2 * %%jump\n"
    "%%sevens equ %%rest / 7\n"
    "%%left equ %%rest - 7 * %%sevens\n"
    "times %%jump db 0xeb, %%rest\n"
    "times %%sevens db 0x8d, 0xb4, 0x26, 0, 0, 0, 0\n"
    "times %%left == 1 db 0x90\n"
    "times %%left == 2 db 0x66, 0x90\n"
    "times %%left == 3 db 0x8d, 0x76, 0\n"
    "times %%left == 4 db 0x8d, 0x74, 0x26, 0\n"
    "times %%left == 5 db 0x8d, 0x74, 0x26, 0, 0x90\n"
    "times %%left == 6 db 0x8d, 0xb6, 0, 0, 0, 0\n"
    "%endmacro\n"
    // ??data_align BOUNDARY, MOST, FILL: bytes of FILL.
    "%macro ??data_align 3\n"
    "sectalign %1\n"
    "%%skip equ (%1 - ($ - $$) % %1) % %1\n"
    "times %%skip * (%%skip <= %2) db %3\n"
    "%endmacro\n"
    // ??bss_align BOUNDARY, MOST: room in a section without contents.
    "%macro ??bss_align 2\n"
    "sectalign %1\n"
    "%%skip equ (%1 - ($ - $$) % %1) % %1\n"
    "resb %%skip * (%%skip <= %2)\n"
    "%endmacro\n";

}  // namespace quorvex::modern
