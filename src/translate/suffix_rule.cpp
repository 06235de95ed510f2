#include "translate/suffix_rule.hpp"

#include <cstring>
#include <string_view>

namespace quorvex {

namespace {

constexpr std::string_view CONDITION_CODES[] = {
    "o", "no", "b",  "c",  "nae", "ae", "nb", "nc", "e",  "z",  "ne",  "nz", "be", "na", "a",
    "nbe", "s", "ns", "p", "pe",  "np", "po", "l",  "nge", "ge", "nl", "le", "ng", "g",  "nle",
};

bool is_size_letter(const char* word, std::size_t length) {
  char last = word[length - 1];
  if (last == 'l') return true;
  if (word[0] != 'f') return last == 'b' || last == 'w';
  if (last == 's' || last == 't') return true;
  // The FPU's integer words: "fildw", and "fildq"/"fistpq" for 64-bit integers.
  return word[1] == 'i' && (last == 'w' || last == 'q');
}

// "cmovel" is cmove with a size letter; "cmovl" and "cmovnb" are conditions.
bool cmov_has_size_letter(const char* word, std::size_t length) {
  char last = word[length - 1];
  if (last != 'w' && last != 'l') return false;
  return is_cmov_condition(std::string_view(word, length - 1));
}

}  // namespace

bool is_cmov_condition(std::string_view text) {
  if (!text.starts_with("cmov")) return false;
  text.remove_prefix(4);
  for (std::string_view code : CONDITION_CODES) {
    if (text == code) return true;
  }
  return false;
}

void apply_suffix_rule(char* word, int& suffix_cut, bool sizable) {
  if (!sizable || suffix_cut) return;
  if (std::strcmp(word, "call") == 0 || word[0] == 'j') return;
  std::size_t length = std::strlen(word);
  if (length == 0) return;
  std::string_view text(word, length);
  // A "set" word's last letter is always part of its condition.
  if (text.starts_with("set")) return;
  bool cut = text.starts_with("cmov") ? cmov_has_size_letter(word, length) : is_size_letter(word, length);
  if (!cut) return;
  word[length - 1] = '\0';
  suffix_cut = -1;
}

}  // namespace quorvex
