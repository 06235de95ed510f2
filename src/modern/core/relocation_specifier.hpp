// gas's relocation specifiers on x86 ("sym@GOTOFF", "f@PLT", "_x@SECREL32"),
// read once into a word of their own; what each means on a format, and whether
// NASM can write it, is the format's relocation rows' business.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvex::modern {

enum class relocation_specifier : std::uint8_t {
  none,
  gotoff,
  got,
  plt,
  gotpc,
  indntpoff,
  ntpoff,
  tpoff,
  gotntpoff,
  tlsgd,
  tlsldm,
  dtpoff,
  tlsdesc,
  tlscall,
  size,
  secrel32,
  // No '@' word: the name _GLOBAL_OFFSET_TABLE_ itself, which gas turns into
  // a GOT-relative-to-here reference (`addl $_GLOBAL_OFFSET_TABLE_, %ebx`).
  got_symbol,
};

// The families whose gas reads a specifier word, as a family's member bit.
enum relocation_families : std::uint8_t {
  elf_family = 1,
  coff_family = 2,
  every_family = elf_family | coff_family,
};

struct specifier_spelling {
  std::string_view word;  // after '@', as GCC and clang write it (either case is read)
  relocation_specifier specifier;
  relocation_families families;  // gas for PE reads ELF's words too, and refuses them later
};

inline constexpr specifier_spelling SPECIFIER_SPELLINGS[] = {
    {"GOTOFF", relocation_specifier::gotoff, every_family},
    {"GOT", relocation_specifier::got, every_family},
    {"PLT", relocation_specifier::plt, every_family},
    {"GOTPC", relocation_specifier::gotpc, every_family},
    {"INDNTPOFF", relocation_specifier::indntpoff, every_family},
    {"NTPOFF", relocation_specifier::ntpoff, every_family},
    {"TPOFF", relocation_specifier::tpoff, every_family},
    {"GOTNTPOFF", relocation_specifier::gotntpoff, every_family},
    {"TLSGD", relocation_specifier::tlsgd, every_family},
    {"TLSLDM", relocation_specifier::tlsldm, every_family},
    {"DTPOFF", relocation_specifier::dtpoff, every_family},
    {"TLSDESC", relocation_specifier::tlsdesc, every_family},
    {"TLSCALL", relocation_specifier::tlscall, every_family},
    {"SIZE", relocation_specifier::size, every_family},
    {"SECREL32", relocation_specifier::secrel32, coff_family},
};

// The symbol that stands for relocation_specifier::got_symbol.
inline constexpr std::string_view GOT_SYMBOL = "_GLOBAL_OFFSET_TABLE_";

// The specifier a word after '@' spells in either case on a family (its
// member bit), or none.
relocation_specifier read_specifier(std::string_view word, relocation_families family);

// The word of a specifier as the spellings write it ("GOTOFF"), empty for got_symbol and none.
std::string_view specifier_word(relocation_specifier specifier);

}  // namespace quorvex::modern
