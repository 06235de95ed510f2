#include "lex/sink.hpp"

#include <cerrno>

#include "base/fatal.hpp"

namespace quorvex {

void sink::write_past_buffer(const char* text, std::size_t size) {
  drain();
  if (size <= BUFFER_SIZE) {
    std::memcpy(buffer_, text, size);
    used_ = size;
    return;
  }
  write_to_file(text, size);
  if (text_ != nullptr) text_->append(text, size);
}

void sink::write_int(long value) {
  // Digits from the right; the magnitude as unsigned, so the most negative long works too.
  char digits[24];
  char* first = digits + sizeof digits;
  unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--first = '-';
  write(first, static_cast<std::size_t>(digits + sizeof digits - first));
}

void sink::write_to_file(const char* text, std::size_t size) {
  if (file_ == nullptr || std::fwrite(text, 1, size, file_) == size) return;
  throw_file_error("writing", name_, errno);
}

void sink::drain() {
  std::size_t used = used_;
  // Taken out first: a failed write leaves nothing for the destructor to retry.
  used_ = 0;
  write_to_file(buffer_, used);
  if (text_ != nullptr) text_->append(buffer_, used);
}

void sink::flush() {
  drain();
  if (file_ != nullptr && std::fflush(file_) != 0) throw_file_error("writing", name_, errno);
}

sink::~sink() {
  if (file_ != nullptr) {
    std::fwrite(buffer_, 1, used_, file_);
    std::fflush(file_);
  }
  if (text_ != nullptr) text_->append(buffer_, used_);
}

}  // namespace quorvex
