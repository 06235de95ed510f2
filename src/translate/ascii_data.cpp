/*
 * Rewrites the rest of a .ascii line as one db line, character by character without a buffer. The
 * source's own quotes are copied like ordinary characters, so each numeric value has to break out
 * of the quoted text and reopen it.
 */
#include "translate/ascii_data.hpp"

#include <cstdint>

#include "base/settings.hpp"
#include "translate/directive_tables.hpp"

namespace quorvex {

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Closes the quoted text, lists the byte and opens the next quoted text.
void write_byte_value(sink& out, std::uint32_t value) {
  // "a\tb" comes out as "a", 9, "b"; an escape just before the closing quote leaves an empty ""
  // behind.
  out.put('"');
  if (value == ASCII_LINE_FEED) {
    out.write(", 0Dh, 0Ah, ");
  } else {
    out.write(", ");
    out.write_int(static_cast<std::int32_t>(value));
    out.write(", ");
  }
  out.put('"');
}

const ascii_escape* find_byte_escape(int c) {
  for (const ascii_escape& escape : ASCII_BYTE_ESCAPES) {
    if (c == static_cast<unsigned char>(escape.letter)) return &escape;
  }
  return nullptr;
}

}  // namespace

int translate_ascii(source& in, sink& out) {
  out.write("db ");
  debug_msg(2, "{.ascii, copy the rest as db}\n");

  int c = in.get();
  for (;;) {
    if (c == END_OF_INPUT) return -1;
    if (c != '\\') {
      out.put(static_cast<char>(c));
      if (c == '\n') return -1;
      c = in.get();
      continue;
    }

    int escaped = in.get();
    if (is_digit(escaped)) {
      // The value wraps at 32 bits however many digits follow.
      std::uint32_t value = 0;
      // \101 gives (1 * 8 + 0) * 8 + 1 = 65; \18 gives 1 * 8 + 10 = 18.
      for (; is_digit(escaped); escaped = in.get()) value = value * 8u + ASCII_DIGIT_WEIGHTS[escaped - '0'];
      write_byte_value(out, value);
      c = escaped;  // the character after the digits is handled on its own
      continue;
    }
    // An escaped quote becomes 34, since a bare one would end the quoted text.
    if (const ascii_escape* escape = find_byte_escape(escaped)) {
      write_byte_value(out, escape->value);
      c = in.get();
      continue;
    }
    if (escaped == '\\') {
      out.put('\\');
      c = in.get();
      continue;
    }

    out.put('\\');
    if (escaped == END_OF_INPUT) {
      debug_msg(2, "I don't get it!");
      return -1;
    }
    out.put(static_cast<char>(escaped));
    debug_msg(2, "I don't get it!");
    // A backslash before the line end must stop here too, or the next source line would run into
    // this one.
    if (escaped == '\n') return -1;
    c = in.get();
  }
}

}  // namespace quorvex
