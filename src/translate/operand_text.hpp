// Appends to an operand text buffer of OPERAND_TEXT_SIZE without ever writing
// past it; the text stays NUL-terminated.
#pragma once

#include <cstddef>

#include "translate/operand.hpp"

namespace quorvex {

class operand_text {
 public:
  // Starts an empty text in buffer, or goes on after the first used characters.
  explicit operand_text(char* buffer, std::size_t capacity = OPERAND_TEXT_SIZE, std::size_t used = 0)
      : begin_(buffer), end_(buffer + used), last_(buffer + capacity - 1) {
    *end_ = '\0';
  }

  void append(char c) {
    if (end_ == last_) return;
    *end_++ = c;
    *end_ = '\0';
  }
  void append(const char* text) {
    while (*text != '\0') append(*text++);
  }
  bool ends_with(char c) const { return end_ != begin_ && end_[-1] == c; }
  const char* c_str() const { return begin_; }

 private:
  char* begin_;
  char* end_;
  char* last_;  // room for the terminating NUL only
};

// The Intel form of one term, appended to out; the term's dots become underscores.
operand_kind translate_term(operand_text& out, char* term);

}  // namespace quorvex
