#include "x86/encoding_lengths.hpp"

#include <iterator>

#include "x86/size_letters.hpp"

namespace quorvex::x86 {
namespace {

bool is_condition_code(std::string_view code) {
  return std::find(std::begin(CONDITION_CODES), std::end(CONDITION_CODES), code) != std::end(CONDITION_CODES);
}

}  // namespace

const length_row* find_length_row(std::string_view nasm_word) {
  const length_row* at = std::lower_bound(std::begin(LENGTH_ROWS), std::end(LENGTH_ROWS), nasm_word,
                                          [](const length_row& row, std::string_view word) { return row.nasm < word; });
  if (at != std::end(LENGTH_ROWS) && at->nasm == nasm_word) return at;
  for (const length_row* stem : {&CONDITIONAL_JUMP, &SET_ON_CONDITION, &MOVE_ON_CONDITION}) {
    if (nasm_word.starts_with(stem->nasm) && is_condition_code(nasm_word.substr(stem->nasm.size()))) return stem;
  }
  return nullptr;
}

}  // namespace quorvex::x86
