// Copies of the few characters that tokens, names and operands have.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorvex {

// Copies size bytes like memcpy, inline: up to 16 bytes take two fixed-size
// moves that may overlap, so no library call and no loop. Reads and writes
// stay inside [from, from + size) and [to, to + size).
inline void copy_short(char* to, const char* from, std::size_t size) {
  if (size >= 8) {
    if (size > 16) {
      std::memcpy(to, from, size);
      return;
    }
    std::uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + size - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + size - 8, &tail, 8);
    return;
  }
  if (size >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + size - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + size - 4, &tail, 4);
    return;
  }
  if (size == 0) return;
  // One to three bytes: the first, the middle and the last.
  char first = from[0], middle = from[size / 2], last = from[size - 1];
  to[0] = first;
  to[size / 2] = middle;
  to[size - 1] = last;
}

}  // namespace quorvex
