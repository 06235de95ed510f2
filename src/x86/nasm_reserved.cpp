#include "x86/nasm_reserved.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorvex::x86 {
namespace {

// Lower case. Replaced by the full table, proven against NASM, in its own change.
constexpr std::array<std::string_view, 12> RESERVED = {
    "abs", "byte", "dword", "eax", "far", "gs", "near", "rel", "seg", "short", "strict", "wrt",
};

}  // namespace

bool is_nasm_reserved(std::string_view name) {
  if (name.empty() || name.size() > 32) return false;
  char lower[32];
  std::transform(name.begin(), name.end(), lower,
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  std::string_view key(lower, name.size());
  return std::find(RESERVED.begin(), RESERVED.end(), key) != RESERVED.end();
}

}  // namespace quorvex::x86
