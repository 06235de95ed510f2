#include "modern/statement_reader.hpp"

#include <array>
#include <bit>
#include <cstring>
#include <cstdint>

#include "modern/statement_context.hpp"

namespace quorvex::modern {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

// The characters that mean something outside strings and comments; the rest
// are copied as they come.
constexpr std::array<bool, 256> SPECIAL = [] {
  std::array<bool, 256> special{};
  for (unsigned char c : std::string_view("\n#;\"'/*")) special[c] = true;
  return special;
}();

}  // namespace

void statement_reader::store_gathered(std::uint64_t gathered, int count) {
  if (MAX_LINE - size_ < static_cast<std::size_t>(count)) too_long();
  if (std::endian::native == std::endian::little && count == 8) {
    std::memcpy(text_.get() + size_, &gathered, 8);
    size_ += 8;
    return;
  }
  for (int i = 0; i < count; ++i) text_[size_++] = static_cast<char>(gathered >> (8 * i));
}

void statement_reader::too_long() { throw statement_error{"a line longer than a mebibyte"}; }

void statement_reader::end_statement() {
  std::string_view statement(text_.get() + statement_start_, size_ - statement_start_);
  while (!statement.empty() && is_blank(statement.front())) statement.remove_prefix(1);
  while (!statement.empty() && is_blank(statement.back())) statement.remove_suffix(1);
  if (!statement.empty()) statements_.push_back(statement);
  statement_start_ = size_;
}

void statement_reader::take_special(char ch) {
  switch (state_) {
    case state::normal:
      if (ch == '#') {
        state_ = state::line_comment;
      } else if (ch == ';') {
        end_statement();
      } else if (ch == '\'' && quote_just_closed_) {
        put(ch);  // the optional closing quote of 'c'
      } else if (ch == '*' && slash_before_) {
        text_[size_ - 1] = ' ';
        state_ = state::block_comment;
        star_in_comment_ = false;
      } else {
        if (ch == '"') state_ = state::string;
        if (ch == '\'') state_ = state::quote;
        put(ch);
      }
      slash_before_ = ch == '/' && state_ == state::normal;
      quote_just_closed_ = false;
      break;
    case state::string:
      if (ch == '\\') state_ = state::string_escape;
      if (ch == '"') state_ = state::normal;
      put(ch);
      break;
    case state::string_escape:
      state_ = state::string;
      put(ch);
      break;
    case state::quote:
      state_ = ch == '\\' ? state::quote_escape : state::normal;
      quote_just_closed_ = state_ == state::normal;
      put(ch);
      break;
    case state::quote_escape:
      state_ = state::normal;
      quote_just_closed_ = true;
      put(ch);
      break;
    case state::block_comment:
      if (star_in_comment_ && ch == '/') state_ = state::normal;
      star_in_comment_ = ch == '*';
      break;
    case state::line_comment:
      break;
  }
}

bool statement_reader::next_line() {
  size_ = 0;
  statement_start_ = 0;
  statements_.clear();
  slash_before_ = false;
  quote_just_closed_ = false;
  // A '#' comment ends with its line; a "/*" comment and nothing else runs on.
  if (state_ != state::block_comment) state_ = state::normal;
  int c = in_.get();
  if (c == END_OF_INPUT) return false;
  ++line_number_;
  while (c != END_OF_INPUT && c != '\n') {
    if (state_ == state::normal && !SPECIAL[static_cast<unsigned char>(c)]) {
      // Most characters of most lines: nothing to decide but the copy. They
      // gather eight at a time in a register, since every store of a single
      // character could alias the input's position and make it reload.
      slash_before_ = quote_just_closed_ = false;
      std::uint64_t gathered = 0;
      int count = 0;
      do {
        gathered |= static_cast<std::uint64_t>(c) << (8 * count);
        if (++count == 8) {
          store_gathered(gathered, count);
          gathered = 0;
          count = 0;
        }
        c = in_.get();
      } while (c != END_OF_INPUT && !SPECIAL[static_cast<unsigned char>(c)]);
      store_gathered(gathered, count);
      continue;
    }
    take_special(static_cast<char>(c));
    c = in_.get();
  }
  end_statement();
  return true;
}

}  // namespace quorvex::modern
