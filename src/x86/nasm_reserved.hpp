// Words NASM reads as something other than a symbol, whatever their case:
// registers, size words, operators, directives, prefixes and mnemonics. A symbol
// spelled like one of them needs NASM's '$' prefix.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quorvex::x86 {

namespace detail {

// The first two characters of every reserved word, a bit for each pair, each
// character folded to seven bits with its case (others may share a fold, which
// only sends a name on to the full lookup). Most names a program has ("_foo",
// "L5", "LC0") are settled by this one small table, inline, while the pass
// streams its input past it.
constexpr unsigned fold(char c) { return (static_cast<unsigned char>(c) | 0x20u) & 0x7Fu; }
constexpr unsigned pair_of(std::string_view word) { return fold(word[0]) << 7 | fold(word[1]); }
using pair_bits = std::array<std::uint64_t, (128 * 128) / 64>;
extern const pair_bits RESERVED_PAIRS;

// The longest reserved word.
inline constexpr std::size_t LONGEST_RESERVED = 17;

bool is_in_reserved_table(std::string_view name);

}  // namespace detail

inline bool is_nasm_reserved(std::string_view name) {
  if (name.size() < 2 || name.size() > detail::LONGEST_RESERVED) return false;
  unsigned pair = detail::pair_of(name);
  if ((detail::RESERVED_PAIRS[pair / 64] >> (pair % 64) & 1) == 0) return false;
  return detail::is_in_reserved_table(name);
}

// The table itself, lower case and sorted, for the test that holds it against NASM.
std::span<const std::string_view> nasm_reserved_words();

}  // namespace quorvex::x86
