/*
 * Tests and rewrites NUL-terminated token text, keeping no state between calls, and ends the run
 * when a word reaches the length limit. The tests of whole texts apply the character tests until
 * one fails.
 */
#include "lex/token.hpp"

#include <cstdio>
#include <string>
#include <utility>

#include "base/fatal.hpp"
#include "base/settings.hpp"

namespace quorvex {

void report_symbol_too_long(source& in) {
  std::fputs("symbol too long\n", console_stream);
  // Must come before line_of, which goes back to the start of the input and so loses the place of
  // the character read last.
  in.note_cut();
  // The pass would go on without the text it cut, and on an input without an
  // end (/dev/zero) it would never stop: the run ends here.
  long long line = in.line_of(in.first_cut());
  std::string message = "FATAL: ";
  if (line > 0) message += "line " + std::to_string(line) + " of ";
  message += in.name();
  message += " holds a word that reaches the limit of " + std::to_string(TOKEN_SIZE - 1) + " characters\n";
  throw fatal_error{255, std::move(message), 0};
}

int is_decimal_char(char c) { return (c >= '0' && c <= '9') || c == '-' ? -1 : 0; }

int is_hex_char(char c) {
  return is_decimal_char(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') ? -1 : 0;
}

// Empty text passes, and so does "1-2", since a '-' counts at any place.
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
  // One h stands for all the x dropped, so the result is never longer than text.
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
