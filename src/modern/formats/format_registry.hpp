// Every format the modern modes write for, by name: the -f word, the usage
// text and the fuzz and bench selectors all read this list.
#pragma once

#include <array>
#include <string_view>

#include "modern/core/object_format.hpp"

namespace quorvex::modern {

extern const object_format ELF32;
extern const object_format WIN32;
extern const object_format ELF64;

inline const std::array<const object_format*, 3> ALL_FORMATS = {&ELF32, &WIN32, &ELF64};

// The format whose name is name, or null.
inline const object_format* format_named(std::string_view name) {
  for (const object_format* format : ALL_FORMATS) {
    if (format->name == name) return format;
  }
  return nullptr;
}

}  // namespace quorvex::modern
