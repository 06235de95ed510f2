#include "modern/text/line_mark_name.hpp"

#include <cstdio>

#include "base/fatal.hpp"

namespace quorvex::modern {

namespace {

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

// What NASM's %line reads otherwise than written: a blank (NASM cuts blanks at
// the ends and joins runs of them), a quote (the start of a string), and ';'
// (the start of a comment).
bool needs_quotes(unsigned char c) { return c == ' ' || c == '"' || c == '\'' || c == '`' || c == ';'; }

}  // namespace

std::string line_mark_name(std::string_view input_name) {
  bool quoted = false;
  for (char c : input_name) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (is_control(byte)) {
      // Named with its control characters spelt out, so that the message itself stays one line.
      std::string message = "FATAL: ";
      for (char d : input_name) {
        unsigned char shown = static_cast<unsigned char>(d);
        if (!is_control(shown)) {
          message += d;
          continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", shown);
        message += escape;
      }
      message += ": a file name with a control character, which NASM's %line cannot carry\n";
      throw fatal_error{255, std::move(message), 0};
    }
    quoted = quoted || needs_quotes(byte);
  }
  if (!quoted) return std::string(input_name);
  std::string name = "`";
  for (char c : input_name) {
    if (c == '`' || c == '\\') name += '\\';
    name += c;
  }
  name += '`';
  return name;
}

}  // namespace quorvex::modern
