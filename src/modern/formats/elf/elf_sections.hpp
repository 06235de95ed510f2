// How ELF section names, flag letters and types become NASM section
// attributes: gas's table of special sections, its letters and type words.
#pragma once

#include "modern/core/format_tables.hpp"

namespace quorvex::modern {

extern const section_rules ELF_SECTIONS;

}  // namespace quorvex::modern
