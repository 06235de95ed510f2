#include "translate/kept_directives.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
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

// An open-addressing table of the words above by their length and their
// second and last characters, 1 + the row in each taken slot: one comparison
// settles most comment lines, which compilers write by the thousand
// (".cfi_...", ".uleb128").
constexpr std::size_t SLOT_COUNT = 64;

constexpr std::size_t first_slot(std::string_view word) {
  return (word.size() * 31 + static_cast<unsigned char>(word[1]) * 7 + static_cast<unsigned char>(word.back())) %
         SLOT_COUNT;
}

constexpr std::array<std::uint8_t, SLOT_COUNT> SLOTS = [] {
  std::array<std::uint8_t, SLOT_COUNT> slots{};
  for (std::size_t row = 0; row < DIRECTIVE_COUNT; ++row) {
    std::size_t slot = first_slot(DATA_OR_SYMBOL_DIRECTIVES[row]);
    while (slots[slot] != 0) slot = (slot + 1) % SLOT_COUNT;
    slots[slot] = static_cast<std::uint8_t>(row + 1);
  }
  return slots;
}();

unsigned long kept_lines[DIRECTIVE_COUNT] = {};

}  // namespace

void reset_kept_directives() {
  for (unsigned long& count : kept_lines) count = 0;
}

void note_kept_directive(std::string_view word) {
  if (word.size() < 2) return;
  for (std::size_t slot = first_slot(word); SLOTS[slot] != 0; slot = (slot + 1) % SLOT_COUNT) {
    std::size_t row = SLOTS[slot] - 1u;
    if (DATA_OR_SYMBOL_DIRECTIVES[row] != word) continue;
    ++kept_lines[row];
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
