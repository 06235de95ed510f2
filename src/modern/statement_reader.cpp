#include "modern/statement_reader.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "modern/gas_characters.hpp"
#include "modern/statement_context.hpp"

namespace quorvex::modern {

namespace {

// Cut around a whole statement, as gas does: wider than the blanks between its
// words (gas_characters.hpp), which are only spaces and tabs.
bool is_edge_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

// The characters that mean something outside strings and comments; the rest
// are copied as they come.
constexpr std::array<bool, 256> SPECIAL = [] {
  std::array<bool, 256> special{};
  for (unsigned char c : std::string_view("#;\"'/*\r")) special[c] = true;
  return special;
}();

bool is_special(char c) { return SPECIAL[static_cast<unsigned char>(c)]; }

// The place of the first special character in text, or length. It reads up to
// fifteen bytes past length, which must be there.
std::size_t first_special(const char* text, std::size_t length) {
#if defined(__SSE2__)
  for (std::size_t at = 0; at < length; at += 16) {
    __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    __m128i hits = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('#'));
    for (char c : {';', '"', '\'', '/', '*', '\r'}) hits = _mm_or_si128(hits, _mm_cmpeq_epi8(chunk, _mm_set1_epi8(c)));
    if (auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits))) {
      return std::min(length, at + static_cast<std::size_t>(std::countr_zero(mask)));
    }
  }
  return length;
#else
  std::size_t at = 0;
  while (at < length && !is_special(text[at])) ++at;
  return at;
#endif
}

}  // namespace

void statement_reader::too_long() { throw statement_error{"a line longer than a mebibyte"}; }

// Inline: every line ends a statement.
inline void statement_reader::end_statement() {
  std::string_view statement(text_.get() + statement_start_, size_ - statement_start_);
  while (!statement.empty() && is_edge_blank(statement.front())) statement.remove_prefix(1);
  while (!statement.empty() && is_edge_blank(statement.back())) statement.remove_suffix(1);
  if (!statement.empty()) {
    if (!carriage_returns_.empty()) [[unlikely]] {
      auto start = static_cast<std::size_t>(statement.data() - text_.get());
      for (std::size_t at : carriage_returns_) {
        if (at >= start && at < start + statement.size()) {
          joined_.push_back(statements_.size());
          break;
        }
      }
    }
    statements_.push_back(statement);
  }
  statement_start_ = size_;
}

bool statement_reader::at_statement_start() const {
  std::string_view text(text_.get() + statement_start_, size_ - statement_start_);
  std::size_t at = 0;
  auto skip_blanks = [&] {
    while (at < text.size() && is_edge_blank(text[at])) ++at;
  };
  for (;;) {
    skip_blanks();
    if (at == text.size()) return true;
    // A label: a name, or a quoted one, then ':'.
    if (text[at] == '"') {
      std::size_t close = text.find('"', at + 1);
      if (close == std::string_view::npos) return false;
      at = close + 1;
    } else {
      std::size_t name_start = at;
      while (at < text.size() && (is_symbol_char(text[at]) || text[at] == '@')) ++at;
      if (at == name_start) return false;
    }
    skip_blanks();
    if (at == text.size() || text[at] != ':') return false;
    ++at;
  }
}

void statement_reader::take_special(char ch, char next) {
  switch (state_) {
    case state::normal:
      if (ch == '#') {
        state_ = state::line_comment;
      } else if (ch == '\r') {
        carriage_returns_.push_back(size_);
        put(' ');
      } else if (next != '*' && statement_comments_.find(ch) != std::string_view::npos && at_statement_start()) {
        state_ = state::line_comment;
      } else if (ch == ';') {
        end_statement();
      } else if (ch == '\'' && quote_just_closed_) {
        put(ch);  // the optional closing quote of 'c'
      } else if (ch == '*' && slash_before_) {
        text_[size_ - 1] = ' ';
        state_ = state::block_comment;
        star_in_comment_ = false;
        comment_line_ = line_number_;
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

void statement_reader::take_from(std::size_t at, std::size_t length) {
  for (; at < length && state_ != state::line_comment; ++at) {
    char c = text_[at];
    if (state_ == state::normal && !is_special(c)) {
      slash_before_ = quote_just_closed_ = false;
      put(c);
      continue;
    }
    take_special(c, at + 1 < length ? text_[at + 1] : '\0');
  }
}

bool statement_reader::next_line() {
  source::line line = in_.take_line(text_.get(), LINE_ROOM);
  if (line.stop == source::line_stop::input_end && line.length == 0) return false;
  ++line_number_;
  if (line.stop == source::line_stop::room_full || line.length > MAX_LINE) too_long();
  statements_.clear();
  carriage_returns_.clear();
  joined_.clear();
  statement_start_ = 0;
  slash_before_ = false;
  quote_just_closed_ = false;
  // A '#' comment ends with its line; a "/*" comment and nothing else runs on.
  if (state_ != state::block_comment) state_ = state::normal;
  // Most lines hold no special character: the line is the statement, as it was read.
  size_ = state_ == state::normal ? first_special(text_.get(), line.length) : 0;
  take_from(size_, line.length);
  end_statement();
  return true;
}

}  // namespace quorvex::modern
