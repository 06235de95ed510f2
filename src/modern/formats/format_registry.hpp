// Every format the modern modes write for.
#pragma once

#include <array>

#include "modern/core/object_format.hpp"

namespace quorvex::modern {

extern const object_format ELF32;
extern const object_format WIN32;

inline const std::array<const object_format*, 2> ALL_FORMATS = {&ELF32, &WIN32};

}  // namespace quorvex::modern
