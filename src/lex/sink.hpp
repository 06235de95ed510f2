// The one way the program writes text: buffered, into a file or a string.
// Line ends are written as they are given (LF). A failed write or flush of the
// file ends the run with a fatal_error that names the file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "lex/short_copy.hpp"

namespace quorvex {

class sink {
 public:
  // name is the file's name in the message of a failed write.
  explicit sink(std::FILE* file, const char* name = "the output") : file_(file), name_(name) {}
  explicit sink(std::string& text) : text_(&text) {}
  // Hands on what is left without a check (a destructor cannot throw); a run
  // that wants the outcome calls flush() first.
  ~sink();

  sink(const sink&) = delete;
  sink& operator=(const sink&) = delete;

  void put(char c) {
    if (used_ == BUFFER_SIZE) drain();
    buffer_[used_++] = c;
  }
  void write(const char* text) { write(text, std::strlen(text)); }
  void write(const char* text, std::size_t size) {
    if (size > BUFFER_SIZE - used_) [[unlikely]] return write_past_buffer(text, size);
    copy_short(buffer_ + used_, text, size);
    used_ += size;
  }
  // write for a text at the start of a buffer that can be read up to the end
  // of the COPY_BLOCK-byte block that holds the text's last character.
  void write_blocks(const char* text, std::size_t size) {
    if (size > BUFFER_SIZE - used_) [[unlikely]] return write_past_buffer(text, size);
    copy_blocks(buffer_ + used_, text, size);
    used_ += size;
  }
  // Writes a signed decimal number.
  void write_int(long value);
  // Hands everything written so far to the file or the string.
  void flush();

 private:
  static constexpr std::size_t BUFFER_SIZE = 16 * 1024;
  // Text that does not fit in what is left of the buffer. The rare paths stay
  // calls, so the lines' paths inline only what they run every time.
  [[gnu::noinline]] void write_past_buffer(const char* text, std::size_t size);
  [[gnu::noinline]] void drain();
  // Writes to the file, when there is one, or throws.
  void write_to_file(const char* text, std::size_t size);

  std::FILE* file_ = nullptr;
  const char* name_ = nullptr;
  std::string* text_ = nullptr;
  std::size_t used_ = 0;
  // The room past BUFFER_SIZE takes what a block copy writes beyond its text.
  char buffer_[BUFFER_SIZE + COPY_BLOCK];
};

}  // namespace quorvex
