#include "translate/kept_directives.hpp"

#include <cstddef>
#include <cstdio>
#include <iterator>

#include "base/settings.hpp"

namespace quorvex {

namespace {

// GNU as directives that put bytes into the program or give a symbol its value,
// as compilers write them; every other comment line loses nothing the program
// runs with.
constexpr std::string_view DATA_OR_SYMBOL_DIRECTIVES[] = {
    ".string", ".asciz", ".zero",  ".space",  ".skip",   ".fill",   ".quad",  ".octa",
    ".value",  ".short", ".hword", ".2byte",  ".4byte",  ".8byte",  ".float", ".single",
    ".double", ".sleb128", ".uleb128", ".incbin", ".set", ".equ",   ".equiv", ".eqv",
};

constexpr std::size_t DIRECTIVE_COUNT = std::size(DATA_OR_SYMBOL_DIRECTIVES);

unsigned long kept_lines[DIRECTIVE_COUNT] = {};

}  // namespace

void reset_kept_directives() {
  for (unsigned long& count : kept_lines) count = 0;
}

void note_kept_directive(std::string_view word) {
  for (std::size_t i = 0; i < DIRECTIVE_COUNT; ++i) {
    if (DATA_OR_SYMBOL_DIRECTIVES[i] != word) continue;
    ++kept_lines[i];
    return;
  }
}

void warn_about_kept_directives() {
  unsigned long total = 0;
  for (unsigned long count : kept_lines) total += count;
  if (total == 0) return;
  bool one = total == 1;
  std::fprintf(msg_stream, "WARNING: %lu line%s that define%s data or symbols %s kept as comment%s (", total,
               one ? "" : "s", one ? "s" : "", one ? "was" : "were", one ? "" : "s");
  const char* separator = "";
  for (std::size_t i = 0; i < DIRECTIVE_COUNT; ++i) {
    if (kept_lines[i] == 0) continue;
    std::string_view word = DATA_OR_SYMBOL_DIRECTIVES[i];
    std::fprintf(msg_stream, "%s%.*s %lu", separator, static_cast<int>(word.size()), word.data(), kept_lines[i]);
    separator = ", ";
  }
  std::fputs("): the converted program lacks them; -f elf32 converts them\n", msg_stream);
}

}  // namespace quorvex
