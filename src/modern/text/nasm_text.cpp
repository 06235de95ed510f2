/*
 * Shifts, searches and enlarges the one buffer that holds the text; bytes past size_ may be
 * leftovers of longer text, so results count only what lies before it.
 */
#include "modern/text/nasm_text.hpp"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvex::modern {

void nasm_text::erase(std::size_t at, std::size_t count) {
  if (at >= size_) return;
  count = std::min(count, size_ - at);
  std::memmove(data_.get() + at, data_.get() + at + count, size_ - at - count);
  size_ -= count;
}

// The inserted text must not lie in this buffer: growing frees the old one, and the shift
// overwrites characters.
void nasm_text::insert(std::size_t at, std::string_view text) {
  if (text.size() > capacity_ - size_) grow(text.size());
  std::memmove(data_.get() + at + text.size(), data_.get() + at, size_ - at);
  std::memcpy(data_.get() + at, text.data(), text.size());
  size_ += text.size();
}

int nasm_text::line_ends_up_to_two() const {
  int count = 0;
#if defined(__SSE2__)
  // Sixteen bytes a step: a line's text is two steps or three, with no call.
  for (std::size_t at = 0; at < size_; at += 16) {
    __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data_.get() + at));
    auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))));
    // Drops hits past the end: with 20 characters the second step keeps the low 4 bits.
    if (size_ - at < 16) ends &= (1u << (size_ - at)) - 1;
    // Without a popcount instruction on every machine: one end, or more.
    if (ends == 0) continue;
    // Clearing the lowest set bit leaves 0 when there is a single end.
    count += (ends & (ends - 1)) == 0 ? 1 : 2;
    if (count >= 2) return 2;
  }
#else
  for (std::size_t at = 0; at < size_ && count < 2; ++at) count += data_[at] == '\n';
#endif
  return count;
}

void nasm_text::grow(std::size_t more) {
  // Doubling keeps repeated appends cheap; a full 256 that needs 400 more gets 656, not 512.
  std::size_t capacity = std::max({FIRST_ROOM, capacity_ * 2, size_ + more});
  std::unique_ptr<char[]> data(new char[capacity + READ_ROOM]());
  if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  capacity_ = capacity;
}

}  // namespace quorvex::modern
