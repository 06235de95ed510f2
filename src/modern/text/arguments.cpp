#include "modern/text/arguments.hpp"

#include <array>

#include "modern/text/gas_characters.hpp"

namespace quorvex::modern {

namespace {

// What splitting arguments must see of a character: most are none of these.
enum class argument_class : std::uint8_t { other, quote, apostrophe, open, close, comma };

constexpr auto ARGUMENT_CLASSES = [] {
  std::array<argument_class, 256> classes{};
  classes['"'] = argument_class::quote;
  classes['\''] = argument_class::apostrophe;
  classes['('] = argument_class::open;
  classes[')'] = argument_class::close;
  classes[','] = argument_class::comma;
  return classes;
}();

// The place of the '"' that closes the string opened at open; past the end of
// text when none does. A backslash escapes the character after it.
std::size_t closing_quote(std::string_view text, std::size_t open) {
  std::size_t at = open + 1;
  for (; at < text.size(); ++at) {
    if (text[at] == '\\') ++at;
    else if (text[at] == '"') return at;
  }
  return at;
}

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

std::string_view next_argument(std::string_view& rest) {
  std::size_t at = 0;
  int depth = 0;
  for (; at < rest.size(); ++at) {
    argument_class kind = ARGUMENT_CLASSES[static_cast<unsigned char>(rest[at])];
    if (kind == argument_class::other) continue;
    if (kind == argument_class::quote) {
      at = closing_quote(rest, at);
    } else if (kind == argument_class::apostrophe) {
      // 'c or '\c, and the optional closing quote.
      at += at + 1 < rest.size() && rest[at + 1] == '\\' ? 2 : 1;
      if (at + 1 < rest.size() && rest[at + 1] == '\'') ++at;
    } else if (kind == argument_class::open) {
      ++depth;
    } else if (kind == argument_class::close) {
      --depth;
    } else if (depth <= 0) {
      break;
    }
  }
  std::string_view argument = trimmed(rest.substr(0, at));
  rest = at < rest.size() ? rest.substr(at + 1) : std::string_view();
  return argument;
}

std::optional<std::int64_t> plain_integer(std::string_view text) {
  bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int base = 10;
  if (text.size() > 1 && text[0] == '0') {
    char kind = text[1];
    if (kind == 'x' || kind == 'X') base = 16, text.remove_prefix(2);
    else if (kind == 'b' || kind == 'B') base = 2, text.remove_prefix(2);
    else base = 8, text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    int digit = digit_value(c);
    if (digit >= base) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
  }
  // Wraps as gas's 64-bit arithmetic does.
  return static_cast<std::int64_t>(negative ? 0 - value : value);
}

std::string_view unquoted(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace quorvex::modern
