// The token reader and the lexical tests and rewrites of numbers and names.
// Test functions answer -1 for true and 0 for false.
#pragma once

#include "lex/source.hpp"

namespace quorvex {

// Every caller reads tokens into buffers of this size: at most 79 characters.
inline constexpr int TOKEN_SIZE = 80;

// Reads one token into token (at most limit - 1 characters and a NUL) and returns
// the character that ended it: a line end, a stop character, a blank (also for a
// tab or a NUL), the character after a cut at the length limit, or END_OF_INPUT.
// Leading blanks and tabs are skipped; with keep_blanks they stay inside a token.
int read_token(char* token, source& in, int limit, char first_stop, char second_stop, int keep_blanks);

int is_decimal_char(char c);
int is_hex_char(char c);
int is_decimal_number(const char* text);
int is_hex_number(const char* text);

// Writes the Intel form of a number: "0x1F" gives "01Fh", "-4" stays "-4".
void hex_to_intel(char* dest, const char* text);

// ".LC0" becomes "_LC0", in place.
void dots_to_underscores(char* text);

}  // namespace quorvex
