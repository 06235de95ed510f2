// Copies of the few characters that tokens, names and operands have.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorvex {

// Copies size bytes, sizeof(Word) to twice as many, with two moves of a Word
// from the two ends (they overlap unless size is twice the Word).
template <typename Word>
inline void copy_from_both_ends(char* to, const char* from, std::size_t size) {
  Word head, tail;
  std::memcpy(&head, from, sizeof head);
  std::memcpy(&tail, from + size - sizeof tail, sizeof tail);
  std::memcpy(to, &head, sizeof head);
  std::memcpy(to + size - sizeof tail, &tail, sizeof tail);
}

// Copies size bytes like memcpy, inline: up to 16 bytes take two fixed-size
// moves, so no library call and no loop. Reads and writes stay inside
// [from, from + size) and [to, to + size).
inline void copy_short(char* to, const char* from, std::size_t size) {
  if (size >= 8) {
    if (size <= 16) return copy_from_both_ends<std::uint64_t>(to, from, size);
    std::memcpy(to, from, size);
    return;
  }
  if (size >= 4) return copy_from_both_ends<std::uint32_t>(to, from, size);
  if (size == 0) return;
  // One to three bytes: the first, the middle and the last.
  char first = from[0], middle = from[size / 2], last = from[size - 1];
  to[0] = first;
  to[size / 2] = middle;
  to[size - 1] = last;
}

}  // namespace quorvex
