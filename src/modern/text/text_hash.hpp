// A hash and an equality test for the short texts the modern passes look up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lex/short_copy.hpp"

namespace quorvex::modern {

// A text's bytes (a name's, a statement's) folded into 64 bits, a word at a
// time. Words are read from the two ends (overlapping when the text is not a
// whole number of them), so that no read leaves the text and a text of up to 8
// bytes is one multiply. Inline in the lookups, which then call nothing when
// they find what they look for.
[[gnu::always_inline]] inline std::uint32_t text_hash(std::string_view text) {
  constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15u;
  const char* bytes = text.data();
  std::size_t size = text.size();
  std::uint64_t hash = size;
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 < size; at += 8) hash = (hash ^ load_word<std::uint64_t>(bytes + at)) * MULTIPLIER;
    hash = (hash ^ load_word<std::uint64_t>(bytes + size - 8)) * MULTIPLIER;
  } else if (size >= 4) {
    std::uint64_t ends = std::uint64_t{load_word<std::uint32_t>(bytes)} << 32 | load_word<std::uint32_t>(bytes + size - 4);
    hash = (hash ^ ends) * MULTIPLIER;
  } else if (size > 0) {
    auto byte = [&](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(bytes[at])}; };
    hash = (hash ^ (byte(0) << 16 | byte(size / 2) << 8 | byte(size - 1))) * MULTIPLIER;
  }
  // The product's high bits depend on all the input's: fold them into the low
  // ones, which place the slot.
  hash ^= hash >> 29;
  hash *= MULTIPLIER;
  return static_cast<std::uint32_t>(hash ^ hash >> 32);
}

// Equal texts, as a == b, but inline: word by word, the last word read from
// the end as the hash reads it, so that a probe calls nothing.
inline bool same_text(std::string_view a, std::string_view b) {
  std::size_t size = a.size();
  if (size != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 < size; at += 8) {
      if (load_word<std::uint64_t>(x + at) != load_word<std::uint64_t>(y + at)) return false;
    }
    return load_word<std::uint64_t>(x + size - 8) == load_word<std::uint64_t>(y + size - 8);
  }
  if (size >= 4) {
    return ((load_word<std::uint32_t>(x) ^ load_word<std::uint32_t>(y)) |
            (load_word<std::uint32_t>(x + size - 4) ^ load_word<std::uint32_t>(y + size - 4))) == 0;
  }
  for (std::size_t at = 0; at < size; ++at) {
    if (x[at] != y[at]) return false;
  }
  return true;
}

}  // namespace quorvex::modern
