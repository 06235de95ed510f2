// The token reader and the lexical tests and rewrites of numbers and names.
// Test functions answer -1 for true and 0 for false.
#pragma once

#include <algorithm>

#include "lex/source.hpp"

namespace quorvex {

// Every caller reads tokens into buffers of this size: at most 79 characters.
inline constexpr int TOKEN_SIZE = 80;

// Reads one token into token (at most limit - 1 characters and a NUL) and returns
// the character that ended it: a line end, a stop character, a blank (also for a
// tab or a NUL), the character after a cut at the length limit, or END_OF_INPUT.
// Leading blanks and tabs are skipped; with keep_blanks they stay inside a token.
// Inline, so that each caller's stop characters and mode fold into its own loop.
inline int read_token(char* token, source& in, int limit, char first_stop, char second_stop, int keep_blanks);

// Writes "symbol too long" on console_stream: a token reached the length limit.
void report_symbol_too_long();

int is_decimal_char(char c);
int is_hex_char(char c);
int is_decimal_number(const char* text);
int is_hex_number(const char* text);

// Writes the Intel form of a number: "0x1F" gives "01Fh", "-4" stays "-4".
void hex_to_intel(char* dest, const char* text);

// ".LC0" becomes "_LC0", in place.
void dots_to_underscores(char* text);

inline int read_token(char* token, source& in, int limit, char first_stop, char second_stop, int keep_blanks) {
  int c;
  do {
    c = in.get();
  } while (c == ' ' || c == '\t');

  const int first = static_cast<unsigned char>(first_stop);
  const int second = static_cast<unsigned char>(second_stop);
  // A byte above every character that can end a token only counts against the
  // length limit; most bytes of a line take this one test.
  const int highest_ender = std::max({int{' '}, first, second});
  const int room = limit - 1;
  int stored = 0;
  for (;; c = in.get()) {
    bool may_end = c <= highest_ender;
    if (may_end && (c == '\n' || c == END_OF_INPUT)) break;
    if (may_end && !keep_blanks && (c == 0 || c == ' ' || c == '\t')) break;
    if (stored == room) break;
    if (may_end && (c == first || c == second)) break;
    token[stored++] = static_cast<char>(c);
    if (stored == room) report_symbol_too_long();
  }
  token[stored] = '\0';
  if (c == '\t' || c == 0) return ' ';
  return c;
}

}  // namespace quorvex
