#include "lex/sink.hpp"

namespace quorvex {

void sink::write(const char* text, std::size_t size) {
  if (size > BUFFER_SIZE - used_) {
    drain();
    if (size > BUFFER_SIZE) {
      if (file_ != nullptr) std::fwrite(text, 1, size, file_);
      if (text_ != nullptr) text_->append(text, size);
      return;
    }
  }
  std::memcpy(buffer_ + used_, text, size);
  used_ += size;
}

void sink::write_int(long value) {
  char digits[24];
  int length = std::snprintf(digits, sizeof digits, "%ld", value);
  write(digits, static_cast<std::size_t>(length));
}

void sink::drain() {
  if (file_ != nullptr) std::fwrite(buffer_, 1, used_, file_);
  if (text_ != nullptr) text_->append(buffer_, used_);
  used_ = 0;
}

void sink::flush() {
  drain();
  if (file_ != nullptr) std::fflush(file_);
}

}  // namespace quorvex
