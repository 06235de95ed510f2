#include "lex/source.hpp"

#include <bit>
#include <cerrno>

#include "base/fatal.hpp"

namespace quorvex {

source::source(std::FILE* file, const char* name) : file_(file), name_(name), buffer_(new unsigned char[BUFFER_SIZE]) {
  begin_ = pos_ = end_ = buffer_.get();
}

source::source(const char* data, std::size_t size) : name_("the input") {
  begin_ = pos_ = reinterpret_cast<const unsigned char*>(data);
  end_ = begin_ + size;
}

bool source::refill() {
  if (file_ == nullptr) return false;
  read_before_ += end_ - buffer_.get();
  std::size_t got = std::fread(buffer_.get(), 1, BUFFER_SIZE, file_);
  pos_ = buffer_.get();
  end_ = pos_ + got;
  // A short read may stop at an error; the next one, which gets nothing, tells.
  if (got == 0 && std::ferror(file_)) throw_file_error("reading", name_, errno);
  return got > 0;
}

source::line source::take_line(char* dest, std::size_t room) {
  std::size_t length = 0;
  // The line end at line_end (the line being length characters) is taken.
  auto ended = [&](const unsigned char* line_end) {
    pos_ = line_end + 1;
    // The whole line is in dest, so the CR of a CR LF is its last character,
    // even when the two were read in different blocks.
    if (length > 0 && dest[length - 1] == '\r') --length;
    return line{length, line_stop::line_end};
  };
  for (;;) {
    if (pos_ == end_ && !refill()) return {length, line_stop::input_end};
    std::size_t span = std::min(static_cast<std::size_t>(end_ - pos_), room - length);
#if defined(__SSE2__)
    // Most lines are short: sixteen characters a step, copied as they are
    // searched, saves the two library calls.
    for (; span >= 16; span -= 16, pos_ += 16, length += 16) {
      __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pos_));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + length), chunk);
      if (auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))))) {
        auto before = static_cast<unsigned>(std::countr_zero(ends));
        length += before;
        return ended(pos_ + before);
      }
    }
#endif
    const auto* line_end = static_cast<const unsigned char*>(std::memchr(pos_, '\n', span));
    std::size_t part = line_end != nullptr ? static_cast<std::size_t>(line_end - pos_) : span;
    std::memcpy(dest + length, pos_, part);
    length += part;
    if (line_end != nullptr) return ended(line_end);
    pos_ += part;
    if (length == room) return {length, line_stop::room_full};
  }
}

void source::rewind() {
  if (file_ == nullptr) {
    pos_ = begin_;
    return;
  }
  std::rewind(file_);
  pos_ = end_ = buffer_.get();
  read_before_ = 0;
}

long long source::line_of(long long offset) {
  if (file_ != nullptr && std::fseek(file_, 0, SEEK_SET) != 0) return 0;
  rewind();
  long long line = 1;
  while (offset > 0) {
    if (pos_ == end_ && !refill()) break;
    std::ptrdiff_t span = std::min<long long>(offset, end_ - pos_);
    line += std::count(pos_, pos_ + span, '\n');
    pos_ += span;
    offset -= span;
  }
  return line;
}

void source::write_text(sink& out, const unsigned char* end) {
  while (pos_ != end) {
    const auto* cr = static_cast<const unsigned char*>(std::memchr(pos_, '\r', static_cast<std::size_t>(end - pos_)));
    if (cr == nullptr) cr = end;
    out.write(reinterpret_cast<const char*>(pos_), static_cast<std::size_t>(cr - pos_));
    pos_ = cr;
    if (cr == end) return;
    // The byte after the CR decides; when it is not buffered yet, get() looks.
    if (cr + 1 == end_) return;
    if (cr[1] != '\n') out.put('\r');
    pos_ = cr + 1;
  }
}

void source::copy_rest(sink& out) {
  while (pos_ != end_ || refill()) {
    write_text(out, end_);
    // A CR ends the buffer: get() takes it with the LF that may follow.
    if (pos_ != end_) out.put(static_cast<char>(get()));
  }
}

long source::copy_lines(sink& out, long lines) {
  long passed = 0;
  while (passed < lines) {
    if (pos_ == end_ && !refill()) break;
    const unsigned char* at = pos_;
    while (passed < lines) {
      const auto* line_end =
          static_cast<const unsigned char*>(std::memchr(at, '\n', static_cast<std::size_t>(end_ - at)));
      if (line_end == nullptr) {
        at = end_;
        break;
      }
      at = line_end + 1;
      ++passed;
    }
    write_text(out, at);
    if (pos_ == at) continue;
    // A CR ends the buffer: get() takes it with the LF that may follow.
    int c = get();
    out.put(static_cast<char>(c));
    if (c == '\n') ++passed;
  }
  return passed;
}

}  // namespace quorvex
