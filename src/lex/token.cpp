#include "lex/token.hpp"

#include <cstdio>

#include "driver/settings.hpp"

namespace quorvex {

namespace {

bool ends_token(int c, int stored, int limit, char first_stop, char second_stop, int keep_blanks) {
  if (c == '\n') return true;
  if (!keep_blanks && (c == 0 || c == ' ' || c == '\t')) return true;
  if (c == END_OF_INPUT) return true;
  if (stored == limit - 1) return true;
  return c == static_cast<unsigned char>(first_stop) || c == static_cast<unsigned char>(second_stop);
}

}  // namespace

int read_token(char* token, source& in, int limit, char first_stop, char second_stop, int keep_blanks) {
  int c;
  do {
    c = in.get();
  } while (c == ' ' || c == '\t');

  int stored = 0;
  while (!ends_token(c, stored, limit, first_stop, second_stop, keep_blanks)) {
    token[stored++] = static_cast<char>(c);
    if (stored == limit - 1) std::fputs("symbol too long\n", console_stream);
    c = in.get();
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
