#include "x86/size_letters.hpp"

#include <cstddef>

namespace quorvex::x86 {
namespace {

bool is_long_long_base(std::string_view base) {
  for (std::string_view row : LONG_LONG_BASES) {
    if (row == base) return true;
  }
  return false;
}

bool is_condition_code(std::string_view code) {
  for (std::string_view row : CONDITION_CODES) {
    if (row == code) return true;
  }
  return false;
}

// The size of the letter that follows base in word when row takes it on m, else 0.
int cut_size(const size_letter_row& row, std::string_view base, std::string_view word, const machine& m) {
  if (word.size() <= base.size() || word.substr(0, base.size()) != base) return 0;
  std::string_view letter = word.substr(base.size());
  if (letter == "ll") return is_long_long_base(row.base) ? 8 : 0;
  if (letter.size() != 1 || letters_on(row, m).find(letter[0]) == std::string_view::npos) return 0;
  return letter_size(row.family, letter);
}

}  // namespace

// The first row that cuts the word: no two rows spell one word, as the tests
// hold every spelling of every machine against its own row.
sized_mnemonic split_size_letter(std::string_view word, const machine& m) {
  for (const size_letter_row& row : SIZE_LETTER_ROWS) {
    if (int size = cut_size(row, row.base, word, m); size != 0) {
      return {word.substr(0, row.base.size()), size, &row};
    }
  }
  std::string_view cmov = CMOV_ROW.base;
  if (word.size() > cmov.size() + 1 && word.substr(0, cmov.size()) == cmov &&
      is_condition_code(word.substr(cmov.size(), word.size() - cmov.size() - 1))) {
    if (int size = cut_size(CMOV_ROW, word.substr(0, word.size() - 1), word, m); size != 0) {
      return {word.substr(0, word.size() - 1), size, &CMOV_ROW};
    }
  }
  return {word, 0, nullptr};
}

}  // namespace quorvex::x86
