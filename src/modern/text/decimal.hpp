// Numbers written into NASM text without a string of their own.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

inline void append_decimal(nasm_text& out, std::int64_t value) {
  char digits[24];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  out.append({digits, static_cast<std::size_t>(end - digits)});
}

}  // namespace quorvex::modern
