#include "modern/pass/symbol_marks.hpp"

#include <charconv>

#include "modern/text/decimal.hpp"

namespace quorvex::modern {

namespace {

struct mark_words {
  symbol_mark kind;
  symbol_choice choice;  // the choice that picks the first words
  std::string_view chosen;
  std::string_view otherwise;
};

constexpr mark_words MARK_WORDS[] = {
    {symbol_mark::late_immediate_dword, LATE_NUMBER, "strict dword ", ""},
    {symbol_mark::late_immediate_word, LATE_NUMBER, "strict word ", ""},
    {symbol_mark::late_displacement_dword, LATE_NUMBER, "dword ", ""},
    {symbol_mark::late_displacement_word, LATE_NUMBER, "word ", ""},
    {symbol_mark::absolute, THROUGH_SYMBOL, " wrt ..sym", ""},
    {symbol_mark::label, COMMON_COPY, "??copy", ""},
    // The same length: the same GOT-relative field, a load in place of an address.
    {symbol_mark::lea_mnemonic, THROUGH_SYMBOL, "mov", "lea"},
    {symbol_mark::gotoff_suffix, THROUGH_SYMBOL, " wrt ..got", " wrt ..gotoff"},
    // R_X86_64_PLT32 against the symbol: the linker resolves it as the PC32
    // gas writes wherever the symbol is defined in the program, data too.
    {symbol_mark::rip_relative, THROUGH_SYMBOL, " wrt ..plt", ""},
};

}  // namespace

void append_symbol_mark(nasm_text& out, symbol_mark kind, std::uint32_t entry) {
  out += TEXT_MARK;
  out += static_cast<char>(kind);
  append_decimal(out, entry);
  out += TEXT_MARK;
}

std::size_t read_symbol_mark(std::string_view text, std::span<const std::uint8_t> choices, std::string_view& words) {
  if (text.size() < 4) return 0;
  const mark_words* row = nullptr;
  for (const mark_words& candidate : MARK_WORDS) {
    if (text[1] == static_cast<char>(candidate.kind)) row = &candidate;
  }
  if (row == nullptr) return 0;
  std::uint32_t entry = 0;
  const char* end = text.data() + text.size();
  auto [after, error] = std::from_chars(text.data() + 2, end, entry);
  if (error != std::errc() || after == end || *after != TEXT_MARK || entry >= choices.size()) return 0;
  words = (choices[entry] & row->choice) != 0 ? row->chosen : row->otherwise;
  return static_cast<std::size_t>(after - text.data()) + 1;
}

}  // namespace quorvex::modern
