// LEB128 numbers as DWARF writes them: seven bits a byte, the lowest first,
// the top bit set on every byte but the last, in as few bytes as the value
// takes (a signed one stops where the rest is its sign bit's copies).
#pragma once

#include <cstdint>

namespace quorvex::modern {

// Gives put each byte of value's encoding in turn.
template <typename PUT>
void for_each_leb128_byte(std::int64_t value, bool is_signed, PUT put) {
  std::uint64_t bits = static_cast<std::uint64_t>(value);
  for (bool more = true; more;) {
    unsigned byte = bits & 0x7f;
    if (is_signed) {
      std::int64_t rest = static_cast<std::int64_t>(bits) >> 7;
      more = !((rest == 0 && (byte & 0x40) == 0) || (rest == -1 && (byte & 0x40) != 0));
      bits = static_cast<std::uint64_t>(rest);
    } else {
      bits >>= 7;
      more = bits != 0;
    }
    put(static_cast<std::uint8_t>(byte | (more ? 0x80u : 0u)));
  }
}

}  // namespace quorvex::modern
