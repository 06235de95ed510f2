// Every format the modern modes write for.
#pragma once

#include <array>

#include "modern/object_format.hpp"

namespace quorvex::modern {

extern const object_format ELF32;

inline const std::array<const object_format*, 1> ALL_FORMATS = {&ELF32};

}  // namespace quorvex::modern
