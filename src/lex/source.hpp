// The one way the program reads text: a byte at a time from a file or from memory.
// It owns the end-of-input mark and the text-mode rule: a CR right before a LF
// reaches the reader as a single line end; every other byte, 0xFF and NUL
// included, is an ordinary character.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>

namespace quorvex {

inline constexpr int END_OF_INPUT = -1;

class source {
 public:
  // Reads the file from its current position; the file stays the caller's.
  explicit source(std::FILE* file);
  // Reads size bytes at data; the bytes must outlive the source.
  source(const char* data, std::size_t size);

  source(const source&) = delete;
  source& operator=(const source&) = delete;

  // The next character (0 to 255), or END_OF_INPUT once the input is used up.
  int get() {
    if (pos_ == end_ && !refill()) return END_OF_INPUT;
    int c = *pos_++;
    if (c == '\r') [[unlikely]] return after_carriage_return();
    return c;
  }

  // Starts again from the first byte (of the file, or of the memory).
  void rewind();

 private:
  static constexpr std::size_t BUFFER_SIZE = 64 * 1024;

  // A CR has just been taken: with a LF right after it, the pair reads as the LF.
  // The LF is only looked at, never held back, so nothing is left pending.
  int after_carriage_return() {
    if (pos_ == end_ && !refill()) return '\r';
    if (*pos_ != '\n') return '\r';
    ++pos_;
    return '\n';
  }
  // Loads the next block of the file; false at its end (and always for memory).
  bool refill();

  std::FILE* file_ = nullptr;
  std::unique_ptr<unsigned char[]> buffer_;
  const unsigned char* begin_ = nullptr;
  const unsigned char* pos_ = nullptr;
  const unsigned char* end_ = nullptr;
};

}  // namespace quorvex
