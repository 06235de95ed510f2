/*
 * Cuts bytes out of the text buffer and moves it to larger storage.
 */
#include "modern/nasm_text.hpp"

#include <algorithm>
#include <cstring>

namespace quorvex::modern {

void nasm_text::erase(std::size_t at, std::size_t count) {
  if (at >= size_) return;
  // With size_ 10, at 8 and count 5, only 2 bytes go.
  count = std::min(count, size_ - at);
  std::memmove(data_.get() + at, data_.get() + at + count, size_ - at - count);
  size_ -= count;
}

void nasm_text::grow(std::size_t more) {
  // Doubling keeps repeated appends cheap; size_ + more covers one larger than that.
  std::size_t capacity = std::max({FIRST_ROOM, capacity_ * 2, size_ + more});
  std::unique_ptr<char[]> data(new char[capacity]);
  if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  capacity_ = capacity;
}

}  // namespace quorvex::modern
