// Copies of the few characters that tokens, names and operands have, and the
// unaligned word loads that searches and hashes read them with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorvex {

// A word of the bytes at from, read as memcpy reads them (any alignment).
template <typename Word>
inline Word load_word(const char* from) {
  Word word;
  std::memcpy(&word, from, sizeof word);
  return word;
}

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

// Copies size bytes in whole blocks of COPY_BLOCK bytes: most texts take one
// move, and no test of their size. Reads the blocks of from and writes those of
// to that hold the size bytes, and always the first, so both need that room.
inline constexpr std::size_t COPY_BLOCK = 16;

inline void copy_blocks(char* to, const char* from, std::size_t size) {
  std::memcpy(to, from, COPY_BLOCK);
  for (std::size_t done = COPY_BLOCK; done < size; done += COPY_BLOCK) std::memcpy(to + done, from + done, COPY_BLOCK);
}

}  // namespace quorvex
