#include "x86/size_letters.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace quorvex::x86 {
namespace {

// One spelling with its letter: the base in up to two pieces ("cmov" "ne"), the letter.
struct spelling {
  std::string_view head;
  std::string_view tail;
  std::string_view letter;
  std::uint16_t row = 0;  // 1 + the row in SIZE_LETTER_ROWS, CMOV_SLOT for cmovCC; 0: a free slot
  std::uint8_t size = 0;

  constexpr std::size_t length() const { return head.size() + tail.size() + letter.size(); }
  constexpr char at(std::size_t i) const {
    if (i < head.size()) return head[i];
    i -= head.size();
    return i < tail.size() ? tail[i] : letter[i - tail.size()];
  }
  constexpr bool same_text(const spelling& other) const {
    if (length() != other.length()) return false;
    for (std::size_t i = 0; i < length(); ++i) {
      if (at(i) != other.at(i)) return false;
    }
    return true;
  }
  constexpr bool spells(std::string_view word) const {
    return word.size() == length() && word.substr(0, head.size()) == head &&
           word.substr(head.size(), tail.size()) == tail && word.substr(word.size() - letter.size()) == letter;
  }
};

constexpr std::uint16_t CMOV_SLOT = std::size(SIZE_LETTER_ROWS) + 1;

constexpr std::uint32_t mix(std::uint32_t hash, std::string_view text) {
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

constexpr std::uint32_t hash_of(std::string_view word) { return mix(2166136261u, word); }

constexpr std::size_t SLOTS = 1024;
constexpr std::size_t MASK = SLOTS - 1;

using spelling_table = std::array<spelling, SLOTS>;

constexpr bool place(spelling_table& table, const spelling& entry) {
  std::uint32_t hash = mix(mix(mix(2166136261u, entry.head), entry.tail), entry.letter);
  for (std::size_t probe = 0; probe < SLOTS; ++probe) {
    spelling& slot = table[(hash + probe) & MASK];
    if (slot.row == 0) {
      slot = entry;
      return true;
    }
    // Two rows making one spelling would make the word ambiguous.
    if (slot.same_text(entry)) return false;
  }
  return false;
}

constexpr spelling_table build() {
  spelling_table table{};
  bool ok = true;
  for (std::uint16_t index = 0; index < std::size(SIZE_LETTER_ROWS); ++index) {
    const size_letter_row& row = SIZE_LETTER_ROWS[index];
    for (std::size_t i = 0; i < row.letters.size(); ++i) {
      std::string_view letter = row.letters.substr(i, 1);
      ok &= place(table, {row.base, {}, letter, static_cast<std::uint16_t>(index + 1),
                          static_cast<std::uint8_t>(letter_size(row.family, letter))});
    }
    for (std::string_view base : LONG_LONG_BASES) {
      if (base == row.base) ok &= place(table, {row.base, {}, "ll", static_cast<std::uint16_t>(index + 1), 8});
    }
  }
  for (std::string_view code : CONDITION_CODES) {
    for (std::string_view letter : {std::string_view("w"), std::string_view("l")}) {
      ok &= place(table, {CMOV_ROW.base, code, letter, CMOV_SLOT,
                          static_cast<std::uint8_t>(letter_size(CMOV_ROW.family, letter))});
    }
  }
  if (!ok) throw "two size-letter rows spell one word";
  return table;
}

constexpr spelling_table SPELLINGS = build();

}  // namespace

sized_mnemonic split_size_letter(std::string_view att_mnemonic) {
  std::uint32_t hash = hash_of(att_mnemonic);
  for (std::size_t probe = 0; probe < SLOTS; ++probe) {
    const spelling& slot = SPELLINGS[(hash + probe) & MASK];
    if (slot.row == 0) break;
    if (slot.spells(att_mnemonic)) {
      const size_letter_row* row = slot.row == CMOV_SLOT ? &CMOV_ROW : &SIZE_LETTER_ROWS[slot.row - 1];
      return {att_mnemonic.substr(0, att_mnemonic.size() - slot.letter.size()), slot.size, row};
    }
  }
  return {att_mnemonic, 0, nullptr};
}

}  // namespace quorvex::x86
