#include "driver/format_choice.hpp"

#include <array>
#include <string_view>

#include "modern/formats/format_registry.hpp"

namespace quorvex {

const modern::object_format* find_format(const char* word) {
  for (const modern::object_format* format : modern::ALL_FORMATS) {
    if (format->name == std::string_view(word)) return format;
  }
  return nullptr;
}

}  // namespace quorvex
