// gas's relocation suffixes on x86 ("sym@GOTOFF", "f@PLT", "_x@SECREL32"),
// read once into a word of their own; what each means on a format, and whether
// NASM can write it, is the format's relocation rows' business.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvex::modern {

enum class relocation_kind : std::uint8_t {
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
  // x86-64's own: the GOT slot from here, its thread-pointer offset, the
  // local-dynamic module, a PLT entry from the GOT.
  gotpcrel,
  gottpoff,
  tlsld,
  pltoff,
  // No '@' word: the name _GLOBAL_OFFSET_TABLE_ itself, which gas turns into
  // a GOT-relative-to-here reference (`addl $_GLOBAL_OFFSET_TABLE_, %ebx`).
  got_symbol,
};

// The families whose gas reads a suffix word, as a family's member bit.
enum relocation_families : std::uint8_t {
  elf_family = 1,
  coff_family = 2,
  every_family = elf_family | coff_family,
};

struct suffix_spelling {
  std::string_view word;  // after '@', as GCC and clang write it (either case is read)
  relocation_kind suffix;
  relocation_families families;  // gas for PE reads ELF's words too, and refuses them later
};

inline constexpr suffix_spelling SUFFIX_SPELLINGS[] = {
    {"GOTOFF", relocation_kind::gotoff, every_family},
    {"GOT", relocation_kind::got, every_family},
    {"PLT", relocation_kind::plt, every_family},
    {"GOTPC", relocation_kind::gotpc, every_family},
    {"INDNTPOFF", relocation_kind::indntpoff, every_family},
    {"NTPOFF", relocation_kind::ntpoff, every_family},
    {"TPOFF", relocation_kind::tpoff, every_family},
    {"GOTNTPOFF", relocation_kind::gotntpoff, every_family},
    {"TLSGD", relocation_kind::tlsgd, every_family},
    {"TLSLDM", relocation_kind::tlsldm, every_family},
    {"DTPOFF", relocation_kind::dtpoff, every_family},
    {"TLSDESC", relocation_kind::tlsdesc, every_family},
    {"TLSCALL", relocation_kind::tlscall, every_family},
    {"SIZE", relocation_kind::size, every_family},
    {"SECREL32", relocation_kind::secrel32, coff_family},
    {"GOTPCREL", relocation_kind::gotpcrel, every_family},
    {"GOTTPOFF", relocation_kind::gottpoff, every_family},
    {"TLSLD", relocation_kind::tlsld, every_family},
    {"PLTOFF", relocation_kind::pltoff, every_family},
};

// The symbol that stands for relocation_kind::got_symbol.
inline constexpr std::string_view GOT_SYMBOL = "_GLOBAL_OFFSET_TABLE_";

// Whether gas on ELF makes _GLOBAL_OFFSET_TABLE_ an undefined symbol of the
// object for a suffix, named or not: every suffix but @PLT and @SIZE, whose
// relocations owe nothing to the GOT's place.
constexpr bool names_got_symbol(relocation_kind suffix) {
  return suffix != relocation_kind::none && suffix != relocation_kind::plt && suffix != relocation_kind::size &&
         suffix != relocation_kind::secrel32;
}

// The suffix a word after '@' spells in either case on a family (its
// member bit), or none.
relocation_kind read_suffix(std::string_view word, relocation_families family);

// The word of a suffix as the spellings write it ("GOTOFF"), empty for got_symbol and none.
std::string_view suffix_word(relocation_kind suffix);

}  // namespace quorvex::modern
