#include "lex/source.hpp"

namespace quorvex {

source::source(std::FILE* file) : file_(file), buffer_(new unsigned char[BUFFER_SIZE]) {
  begin_ = pos_ = end_ = buffer_.get();
}

source::source(const char* data, std::size_t size) {
  begin_ = pos_ = reinterpret_cast<const unsigned char*>(data);
  end_ = begin_ + size;
}

bool source::refill() {
  if (file_ == nullptr) return false;
  std::size_t got = std::fread(buffer_.get(), 1, BUFFER_SIZE, file_);
  pos_ = buffer_.get();
  end_ = pos_ + got;
  return got > 0;
}

void source::rewind() {
  if (file_ == nullptr) {
    pos_ = begin_;
    return;
  }
  std::rewind(file_);
  pos_ = end_ = buffer_.get();
}

}  // namespace quorvex
