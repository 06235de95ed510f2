// The NASM text of one input line as the modern passes build it: appended a
// few characters at a time, dozens of times a line, so an append is a test and
// an inline copy, with no library call.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "lex/short_copy.hpp"

namespace quorvex::modern {

// The byte that opens and closes a mark the pass leaves in its text for the
// copy under the declarations to replace (pass/jump_sizes.hpp). The statement
// reader takes none from the input outside strings, whose bytes go out as
// numbers, so no other line of the text holds one.
inline constexpr char TEXT_MARK = '\x01';

class nasm_text {
 public:
  nasm_text() = default;
  nasm_text(const nasm_text&) = delete;
  nasm_text& operator=(const nasm_text&) = delete;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return data_.get(); }
  std::string_view view() const { return {data_.get(), size_}; }
  // The last character; the text must not be empty.
  char& back() { return data_[size_ - 1]; }
  char operator[](std::size_t at) const { return data_[at]; }
  char& operator[](std::size_t at) { return data_[at]; }

  void clear() { size_ = 0; }
  // Cuts the text back to size characters, no more than it has.
  void resize(std::size_t size) {
    if (size < size_) size_ = size;
  }
  // Takes count characters out from at on (fewer where the text ends first).
  void erase(std::size_t at, std::size_t count);
  // Puts text before the character at at (at most size()).
  void insert(std::size_t at, std::string_view text);
  // The line ends in the text, counted up to two.
  int line_ends_up_to_two() const;

  nasm_text& operator+=(char c) {
    if (size_ == capacity_) [[unlikely]] grow(1);
    data_[size_++] = c;
    return *this;
  }
  nasm_text& operator+=(std::string_view text) { return append(text); }
  nasm_text& append(std::string_view text) {
    if (text.size() > capacity_ - size_) [[unlikely]] grow(text.size());
    copy_short(data_.get() + size_, text.data(), text.size());
    size_ += text.size();
    return *this;
  }

 private:
  static constexpr std::size_t FIRST_ROOM = 256;
  // Bytes kept after the capacity, all set, so that a search or a block copy
  // (lex/short_copy.hpp) may read sixteen bytes from any place in the text.
  static constexpr std::size_t READ_ROOM = 16;
  static_assert(READ_ROOM >= COPY_BLOCK);
  // Makes room for more characters after the text.
  void grow(std::size_t more);

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace quorvex::modern
