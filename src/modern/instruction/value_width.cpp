#include "modern/instruction/value_width.hpp"

#include <array>
#include <cstddef>

#include "modern/text/gas_characters.hpp"

namespace quorvex::modern {
namespace {

// A name of the expression and the sign it is added with.
struct signed_name {
  std::string_view name;
  int sign;
};

// The length of a number ("12", "0x1f") or numeric label reference ("1b")
// at the front of text, which starts with a digit.
std::size_t number_length(std::string_view text) {
  std::size_t end = 1;
  while (end < text.size() && is_symbol_char(text[end])) ++end;
  return end;
}

// The names of text, numbers and parentheses aside, each with its sign:
// false when text has another shape (another operator, a suffix's '@', a
// string) or more than two names.
bool read_signed_names(std::string_view text, std::array<signed_name, 2>& names, std::size_t& count) {
  constexpr std::size_t MAX_DEPTH = 16;
  std::array<int, MAX_DEPTH> signs{};  // the sign each open parenthesis is taken with
  std::size_t depth = 0;
  signs[0] = 1;
  int pending = 1;  // the sign of the term to come within its parenthesis
  count = 0;
  for (std::size_t at = 0; at < text.size();) {
    char c = text[at];
    if (is_blank(c) || c == '+') {
      ++at;
    } else if (c == '-') {
      pending = -pending;
      ++at;
    } else if (c == '(') {
      if (++depth == MAX_DEPTH) return false;
      signs[depth] = signs[depth - 1] * pending;
      pending = 1;
      ++at;
    } else if (c == ')') {
      if (depth == 0) return false;
      --depth;
      pending = 1;
      ++at;
    } else if (is_digit(c) || is_symbol_start(c)) {
      std::size_t end = at + (is_digit(c) ? number_length(text.substr(at)) : name_length(text.substr(at)));
      std::string_view token = text.substr(at, end - at);
      if (!is_digit(c) || is_numeric_label_reference(token)) {
        if (count == names.size()) return false;
        names[count++] = {token, signs[depth] * pending};
      }
      pending = 1;
      at = end;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool gas_sizes_in_full(std::string_view text, statement_context& ctx) {
  std::array<signed_name, 2> names{};
  std::size_t count = 0;
  if (!read_signed_names(text, names, count) || count != 2 || names[0].sign == names[1].sign) return false;
  const signed_name& plus = names[0].sign > 0 ? names[0] : names[1];
  const signed_name& minus = names[0].sign > 0 ? names[1] : names[0];
  return !ctx.difference_known(plus.name, minus.name);
}

std::string_view lone_name(std::string_view text) {
  std::array<signed_name, 2> names{};
  std::size_t count = 0;
  if (!read_signed_names(text, names, count) || count != 1) return {};
  std::string_view name = names[0].name;
  // A numeric label and "." are places, never a value a .set gives.
  if (is_digit(name.front()) || name == ".") return {};
  return name;
}

}  // namespace quorvex::modern
