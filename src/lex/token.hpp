// The token reader and the lexical tests and rewrites of numbers and names.
// Test functions answer -1 for true and 0 for false.
#pragma once

#include <cstddef>

#include "lex/short_copy.hpp"
#include "lex/source.hpp"

namespace quorvex {

// Every caller reads tokens into buffers of this size: at most 4111 characters,
// so that the longest names a C++ compiler writes (several hundred characters)
// and any name or number of up to 4095 characters are read whole.
inline constexpr int TOKEN_SIZE = 4096 + 16;
// A word at the start of its buffer can be written in whole blocks (sink::write_blocks).
static_assert(TOKEN_SIZE % COPY_BLOCK == 0);

// Reads one token into token (at most limit - 1 characters and a NUL) and returns
// the character that ended it: a line end, a stop character, a blank (also for a
// tab or a NUL), the character after a cut at the length limit, or END_OF_INPUT.
// Leading blanks and tabs are skipped; with keep_blanks they stay inside a token.
// Inline, so that each caller's stop characters and mode fold into its own loop.
inline int read_token(char* token, source& in, int limit, char first_stop, char second_stop, int keep_blanks);

// What read_token returns, with the token's length as a C string: a NUL kept
// inside a token (keep_blanks) ends its text there.
struct measured_token {
  int delimiter;
  int length;
};

// read_token for callers that go on to use the token's length.
inline measured_token read_measured_token(char* token, source& in, int limit, char first_stop, char second_stop,
                                          int keep_blanks);

// The length of a token or of a short text built from tokens: a plain loop,
// cheaper than a library call over the few characters such a text has.
inline std::size_t token_length(const char* token) {
  std::size_t length = 0;
  while (token[length] != '\0') ++length;
  return length;
}

// Writes "symbol too long" on console_stream, then throws fatal_error (255)
// naming the line of the cut: a token reached the length limit.
[[noreturn, gnu::cold, gnu::noinline]] void report_symbol_too_long(source& in);

int is_decimal_char(char c);
int is_hex_char(char c);
int is_decimal_number(const char* text);
int is_hex_number(const char* text);

// Writes the Intel form of a number: "0x1F" gives "01Fh", "-4" stays "-4".
void hex_to_intel(char* dest, const char* text);

// ".LC0" becomes "_LC0", in place.
void dots_to_underscores(char* text);

inline measured_token read_measured_token(char* token, source& in, int limit, char first_stop, char second_stop,
                                          int keep_blanks) {
  const int first = static_cast<unsigned char>(first_stop);
  const int second = static_cast<unsigned char>(second_stop);
  const int room = limit - 1;
  int stored = 0;
  int length = -1;
  int c;
  // Most of a line is characters that only count against the length limit,
  // taken in runs straight from the input's buffer; the first run comes after
  // the leading blanks.
  for (source::run piece = in.take_run_after_blanks(first, second, token, room);;
       piece = in.take_run(first, second, token + stored, room - stored)) {
    int taken = piece.length;
    stored += taken;
    c = piece.next;
    // A run that took its end character stopped short of the limit, at a
    // character that is no run character.
    if (c == source::NOT_TAKEN) {
      c = in.get();
      // At the length limit the next character ends the token, whatever it is.
      if (stored == room) {
        if (taken != 0) report_symbol_too_long(in);
        break;
      }
      if (source::is_run_character(c, first, second)) {
        // The run stopped at the end of the buffer.
        token[stored++] = static_cast<char>(c);
        if (stored == room) report_symbol_too_long(in);
        continue;
      }
    }
    if (c == '\n' || c == END_OF_INPUT) break;
    if (!keep_blanks && (c == 0 || c == ' ' || c == '\t')) break;
    if (c == first || c == second) break;
    if (c == 0 && length < 0) length = stored;
    token[stored++] = static_cast<char>(c);
    if (stored == room) report_symbol_too_long(in);
  }
  token[stored] = '\0';
  if (length < 0) length = stored;
  if (c == '\t' || c == 0) return {' ', length};
  return {c, length};
}

inline int read_token(char* token, source& in, int limit, char first_stop, char second_stop, int keep_blanks) {
  return read_measured_token(token, in, limit, first_stop, second_stop, keep_blanks).delimiter;
}

}  // namespace quorvex
