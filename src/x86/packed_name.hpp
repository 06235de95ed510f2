// The runtime side of the tables' name keys: up to eight characters of a name
// as one little-endian word, zeros above, as their compile-time keys pack them.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace quorvex::x86 {

static_assert(std::endian::native == std::endian::little, "packed_name packs a name with memcpy");

inline std::uint64_t load_bytes(const char* text, std::size_t bytes) {
  std::uint64_t value = 0;
  std::memcpy(&value, text, bytes);
  return value;
}

// Loads of a fixed size, overlapping where the length falls between, cost
// less than a loop over the name or a memcpy of its length.
inline std::uint64_t packed_name(const char* text, std::size_t size) {
  if (size >= 4) return load_bytes(text, 4) | load_bytes(text + size - 4, 4) << (8 * (size - 4));
  if (size == 0) return 0;
  auto byte_at = [text](std::size_t at) { return load_bytes(text + at, 1) << (8 * at); };
  return byte_at(0) | byte_at(size / 2) | byte_at(size - 1);
}

}  // namespace quorvex::x86
