// -f win32: gas as mingw GCC and clang write it for 32-bit Windows, and NASM's
// win32 (COFF) output.
#include "modern/formats/coff/coff_family.hpp"
#include "modern/formats/coff/win32_relocations.hpp"
#include "modern/formats/format_registry.hpp"

namespace quorvex::modern {

const object_format WIN32 = {"win32", &COFF, &x86::I386, WIN32_RELOCATIONS};

}  // namespace quorvex::modern
