// The run's settings. The driver sets them from the command line; every other
// piece only reads them. Tests and fuzzers point the streams elsewhere.
#pragma once

#include <cstddef>
#include <cstdio>
#include <type_traits>

namespace quorvex {

// Trace threshold: debug_msg(level, ...) prints when debug_level >= level.
extern int debug_level;
// Status, warning, fatal and trace messages: standard error, or standard output after -r.
extern std::FILE* msg_stream;
// The usage text, "symbol too long" and "Too many arguments in line!" always go here
// (standard output), whatever -r says.
extern std::FILE* console_stream;
// 0: write NASM syntax, 1: write TASM syntax (-t).
extern int tasm_mode;

// Puts every setting back to its start value.
void reset_settings();

// Formats like printf and writes to msg_stream, whatever debug_level says.
void write_debug_msg(const char* format, ...);

// A trace format checked at compile time against the values that go with it.
// Traces use only %s (a text), %c and %d (an int or narrower), %ld (a long),
// %u (an unsigned) and %%.
template <typename... Values>
class trace_format {
 public:
  template <std::size_t N>
  consteval trace_format(const char (&text)[N]) : text_(text) {
    constexpr char expected[] = {conversion_of<Values>()..., '\0'};
    std::size_t next = 0;
    for (std::size_t i = 0; i + 1 < N; ++i) {
      if (text[i] != '%') continue;
      char letter = text[++i];
      if (letter == '%') continue;
      if (letter == 'l') letter = text[++i] == 'd' ? 'L' : '?';
      if (letter == 'c') letter = 'd';
      if (letter != 's' && letter != 'd' && letter != 'L' && letter != 'u') format_does_not_match_values();
      if (next == sizeof...(Values) || expected[next] != letter) format_does_not_match_values();
      ++next;
    }
    if (next != sizeof...(Values)) format_does_not_match_values();
  }

  const char* text() const { return text_; }

 private:
  // What a value passed through "..." can be printed with.
  template <typename Value>
  static consteval char conversion_of() {
    using plain = std::remove_cv_t<Value>;
    if constexpr (std::is_pointer_v<plain>) {
      return std::is_same_v<std::remove_cv_t<std::remove_pointer_t<plain>>, char> ? 's' : '?';
    } else if constexpr (std::is_same_v<plain, long>) {
      return 'L';
    } else if constexpr (std::is_same_v<plain, unsigned>) {
      return 'u';
    } else if constexpr (std::is_integral_v<plain> && sizeof(plain) <= sizeof(int)) {
      return 'd';
    } else {
      return '?';
    }
  }

  // Not a constant expression: a call during the check stops the compilation.
  static void format_does_not_match_values() {}

  const char* text_;
};

// Formats like printf and writes to msg_stream when debug_level is at least
// level. The level test is inline, so a disabled trace costs one comparison.
template <typename... Values>
inline void debug_msg(int level, trace_format<std::type_identity_t<Values>...> format, Values... values) {
  if (debug_level >= level) [[unlikely]] write_debug_msg(format.text(), values...);
}

}  // namespace quorvex
