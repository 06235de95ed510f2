// The ELF family, which elf32 (and a wider ELF format after it) is a member of.
#pragma once

#include "modern/core/object_format.hpp"

namespace quorvex::modern {

extern const object_family ELF;

}  // namespace quorvex::modern
