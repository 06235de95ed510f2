// The one way the program reads text: a byte at a time from a file or from memory.
// It owns the end-of-input mark and the text-mode rule: a CR right before a LF
// reaches the reader as a single line end; every other byte, 0xFF and NUL
// included, is an ordinary character.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "lex/sink.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvex {

inline constexpr int END_OF_INPUT = -1;

class source {
 public:
  // Reads the file from its current position; the file stays the caller's.
  // A failed read ends the run with a fatal_error that names the file by name.
  explicit source(std::FILE* file, const char* name = "the input");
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

  // Consumes the blanks and tabs that come next.
  void skip_blanks() {
    // Most tokens start right away, with a character above a blank.
    if (pos_ != end_ && *pos_ > ' ') return;
    for (;;) {
      const unsigned char* at = pos_;
      while (at != end_ && (*at == ' ' || *at == '\t')) ++at;
      pos_ = at;
      if (at != end_ || !refill()) return;
    }
  }

  // A character that a token takes without a second look: above a blank, and
  // neither of the token's two stop characters.
  static bool is_run_character(int c, int first_stop, int second_stop) {
    return c > ' ' && c != first_stop && c != second_stop;
  }

  // What take_run took: the run's length and, when a buffered character ended
  // the run, that character as get() gives it (else NOT_TAKEN).
  static constexpr int NOT_TAKEN = -2;
  struct run {
    int length;
    int next;
  };

  // Takes the run of such characters that is already buffered, at most room of
  // them, into dest, and the character that ends it. A run that reaches the end
  // of the buffer or room leaves that character to the next get(). A CR, a line
  // end and the end of input never belong to a run. dest must have room for room
  // characters; all of that room may be written. The stops are characters (0 to
  // 255).
  run take_run(int first_stop, int second_stop, char* dest, int room) {
    return take_run_from(pos_, first_stop, second_stop, dest, room);
  }

  // skip_blanks, then take_run: the position stays in a register from the
  // blanks to the end of the run.
  run take_run_after_blanks(int first_stop, int second_stop, char* dest, int room) {
    const unsigned char* at = pos_;
    while (at != end_ && (*at == ' ' || *at == '\t')) ++at;
    if (at == end_) [[unlikely]] {
      // The next block may hold more blanks.
      pos_ = at;
      skip_blanks();
      at = pos_;
    }
    return take_run_from(at, first_stop, second_stop, dest, room);
  }

  // How take_line stopped: at a line end (which it took), at the end of the
  // input, or with room full and the line going on.
  enum class line_stop { line_end, input_end, room_full };
  struct line {
    std::size_t length;
    line_stop stop;
  };
  // Takes the text up to the next line end, at most room characters, into dest,
  // as get() would give it (a CR right before the LF left out), and that line end.
  // Any of the room may be written, also past the line.
  line take_line(char* dest, std::size_t room);

  // Starts again from the first byte (of the file, or of the memory).
  void rewind();

  // Keeps the place of the character read last as the first cut of a word
  // at the length limit, unless a cut is kept already.
  void note_cut() {
    if (first_cut_ < 0) first_cut_ = read_before_ + (pos_ - buffer_start()) - 1;
  }
  // The byte offset in the input of the character read last when the first
  // cut was noted, or -1.
  long long first_cut() const { return first_cut_; }
  // The name failed reads report.
  const char* name() const { return name_; }
  // The number of the line that holds the byte at offset (counted from 1):
  // reads the input again from its start, so only for a report at the end;
  // 0 for a file that cannot be read again (a pipe).
  long long line_of(long long offset);

  // Writes the text up to and including the next lines line ends (or up to
  // the end of the input) into out, as get() would give it, block by block;
  // the line ends passed.
  long copy_lines(sink& out, long lines);
  // Writes the rest of the input into out, as get() would give it, block by
  // block, without counting its lines.
  void copy_rest(sink& out);

 private:
  static constexpr std::size_t BUFFER_SIZE = 64 * 1024;

  // take_run from the buffered character at from on.
  run take_run_from(const unsigned char* from, int first_stop, int second_stop, char* dest, int room) {
    // Local copies: the stores through dest could alias the members.
    const unsigned char* at = from;
    std::ptrdiff_t left = std::min<std::ptrdiff_t>(end_ - from, room);
#if defined(__SSE2__)
    // Sixteen at a time where the machine has the vector compares (every
    // x86-64 does): a token of up to fifteen characters takes one step.
    for (; left >= 16; left -= 16, at += 16, dest += 16) {
      __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dest), chunk);
      if (int ends = run_ends_16(chunk, first_stop, second_stop)) {
        at += std::countr_zero(static_cast<unsigned>(ends));
        return ended_run(static_cast<int>(at - from), at);
      }
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
      // Eight characters at a time: most tokens end inside the first eight, at
      // a place that one test finds.
      for (; left >= 8; left -= 8, at += 8, dest += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, at, 8);
        std::memcpy(dest, &chunk, 8);
        if (std::uint64_t ends = run_ends(chunk, first_stop, second_stop)) {
          at += first_marked_byte(ends);
          return ended_run(static_cast<int>(at - from), at);
        }
      }
    }
    for (; left > 0; --left) {
      if (!is_run_character(*at, first_stop, second_stop)) return ended_run(static_cast<int>(at - from), at);
      *dest++ = static_cast<char>(*at++);
    }
    pos_ = at;
    return {static_cast<int>(at - from), NOT_TAKEN};
  }

  // A CR has just been taken: with a LF right after it, the pair reads as the LF.
  // The LF is only looked at, never held back, so nothing is left pending.
  int after_carriage_return() {
    if (pos_ == end_ && !refill()) return '\r';
    if (*pos_ != '\n') return '\r';
    ++pos_;
    return '\n';
  }
  // A run of length characters ended at the buffered character at end: takes it.
  run ended_run(int length, const unsigned char* end) {
    int c = *end;
    pos_ = end + 1;
    if (c == '\r') [[unlikely]] c = after_carriage_return();
    return {length, c};
  }
  // Marks, in the high bit of each byte of chunk, the characters that end a
  // run. Each test marks its first hit exactly and may mark bytes after it
  // (its borrow), so the first mark of all of them is exact.
  static std::uint64_t run_ends(std::uint64_t chunk, int first_stop, int second_stop) {
    std::uint64_t ends = (chunk - ONES * (' ' + 1)) & ~chunk & HIGH_BITS;  // bytes up to a blank
    if (first_stop > ' ') ends |= equal_bytes(chunk, first_stop);
    if (second_stop > ' ') ends |= equal_bytes(chunk, second_stop);
    return ends;
  }
#if defined(__SSE2__)
  // run_ends for sixteen characters: a bit for each, the first in the lowest.
  static int run_ends_16(__m128i chunk, int first_stop, int second_stop) {
    const __m128i blank = _mm_set1_epi8(' ');
    // Unsigned: a byte is at most a blank where the larger of it and a blank is the blank.
    __m128i ends = _mm_cmpeq_epi8(_mm_max_epu8(chunk, blank), blank);
    if (first_stop > ' ') ends = _mm_or_si128(ends, _mm_cmpeq_epi8(chunk, _mm_set1_epi8(static_cast<char>(first_stop))));
    if (second_stop > ' ') {
      ends = _mm_or_si128(ends, _mm_cmpeq_epi8(chunk, _mm_set1_epi8(static_cast<char>(second_stop))));
    }
    return _mm_movemask_epi8(ends);
  }
#endif
  static std::uint64_t equal_bytes(std::uint64_t chunk, int c) {
    std::uint64_t zero_where_equal = chunk ^ (ONES * static_cast<std::uint64_t>(c));
    return (zero_where_equal - ONES) & ~zero_where_equal & HIGH_BITS;
  }
  static constexpr std::uint64_t ONES = 0x0101010101010101u;
  static constexpr std::uint64_t HIGH_BITS = 0x8080808080808080u;
  // The place of the first marked byte, on a little-endian machine.
  static int first_marked_byte(std::uint64_t marks) { return std::countr_zero(marks) / 8; }
  // Loads the next block of the file; false at its end (and always for memory).
  bool refill();
  // Writes the buffered text from pos_ to end as get() gives it: a CR right
  // before a LF is left out. A CR that ends the buffer stays unread.
  void write_text(sink& out, const unsigned char* end);

  const unsigned char* buffer_start() const { return file_ != nullptr ? buffer_.get() : begin_; }

  std::FILE* file_ = nullptr;
  const char* name_ = nullptr;
  long long read_before_ = 0;  // the bytes of the file before the buffered block
  long long first_cut_ = -1;
  std::unique_ptr<unsigned char[]> buffer_;
  const unsigned char* begin_ = nullptr;
  const unsigned char* pos_ = nullptr;
  const unsigned char* end_ = nullptr;
};

}  // namespace quorvex
