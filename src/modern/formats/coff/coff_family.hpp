// The COFF family, which win32 (and a wider COFF format after it) is a member of.
#pragma once

#include "modern/core/object_format.hpp"

namespace quorvex::modern {

extern const object_family COFF;

}  // namespace quorvex::modern
