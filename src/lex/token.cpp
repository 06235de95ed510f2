#include "lex/token.hpp"

#include <algorithm>
#include <cstdio>

#include "driver/settings.hpp"

namespace quorvex {

namespace {

bool ends_line_or_word(int c, int keep_blanks) {
  if (c == '\n' || c == END_OF_INPUT) return true;
  return !keep_blanks && (c == 0 || c == ' ' || c == '\t');
}

int as_byte(char c) { return static_cast<unsigned char>(c); }

}  // namespace

int read_token(char* token, source& in, int limit, char first_stop, char second_stop, int keep_blanks) {
  int c;
  do {
    c = in.get();
  } while (c == ' ' || c == '\t');

  // A byte above every character that can end a token only counts against the
  // length limit; most bytes of a line take this one test.
  const int highest_ender = std::max({int{' '}, as_byte(first_stop), as_byte(second_stop)});
  const int room = limit - 1;
  int stored = 0;
  for (;; c = in.get()) {
    bool may_end = c <= highest_ender;
    if (may_end && ends_line_or_word(c, keep_blanks)) break;
    if (stored == room) break;
    if (may_end && (c == as_byte(first_stop) || c == as_byte(second_stop))) break;
    token[stored++] = static_cast<char>(c);
    if (stored == room) std::fputs("symbol too long\n", console_stream);
  }
  token[stored] = '\0';
  if (c == '\t' || c == 0) return ' ';
  return c;
}

int is_decimal_char(char c) { return (c >= '0' && c <= '9') || c == '-' ? -1 : 0; }

int is_hex_char(char c) {
  return is_decimal_char(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') ? -1 : 0;
}

int is_decimal_number(const char* text) {
  for (; *text != '\0'; ++text) {
    if (!is_decimal_char(*text)) return 0;
  }
  return -1;
}

int is_hex_number(const char* text) {
  if (text[0] != '0' || text[1] != 'x') return 0;
  for (text += 2; *text != '\0'; ++text) {
    if (!is_hex_char(*text)) return 0;
  }
  return -1;
}

void hex_to_intel(char* dest, const char* text) {
  bool dropped_x = false;
  for (; *text != '\0' && *text != '\n'; ++text) {
    if (*text == 'x') {
      dropped_x = true;
      continue;
    }
    *dest++ = *text;
  }
  if (dropped_x) *dest++ = 'h';
  *dest = '\0';
}

void dots_to_underscores(char* text) {
  for (; *text != '\0'; ++text) {
    if (*text != '.') continue;
    *text = '_';
    debug_msg(2, "{X.}");
  }
}

}  // namespace quorvex
