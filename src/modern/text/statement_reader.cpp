#include "modern/text/statement_reader.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "modern/text/gas_characters.hpp"
#include "modern/text/nasm_text.hpp"
#include "modern/text/statement_error.hpp"

namespace quorvex::modern {

namespace {

// Cut around a whole statement, as gas does: wider than the blanks between its
// words (gas_characters.hpp), which are only spaces and tabs.
bool is_edge_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

// The characters that mean something outside strings and comments, the
// NUL, which is refused everywhere but in a block comment, and the byte of
// the pass's own marks (nasm_text.hpp), refused outside strings and comments
// as gas refuses it; the rest are copied as they come.
constexpr std::array<bool, 256> SPECIAL = [] {
  std::array<bool, 256> special{};
  for (unsigned char c : std::string_view("#;\"'/*\r")) special[c] = true;
  special[0] = true;
  special[static_cast<unsigned char>(TEXT_MARK)] = true;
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
    for (char c : {';', '"', '\'', '/', '*', '\r', '\0', TEXT_MARK}) {
      hits = _mm_or_si128(hits, _mm_cmpeq_epi8(chunk, _mm_set1_epi8(c)));
    }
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

// What gcc writes around inline assembly and what a preprocessor writes for
// each file it enters, which gas reads as switches and line numbers, not as
// comments: "APP", "NO_APP", and a number, then a quoted file name or nothing
// (' 12 "x.c" 2', ' 0 "" 2').
constexpr std::string_view PREPROCESSING_SWITCHES[] = {"APP", "NO_APP"};

bool is_gas_mark(std::string_view comment) {
  for (std::string_view word : PREPROCESSING_SWITCHES) {
    if (comment == word) return true;
  }
  std::size_t at = 0;
  while (at < comment.size() && is_edge_blank(comment[at])) ++at;
  std::size_t digits = at;
  while (at < comment.size() && is_digit(comment[at])) ++at;
  if (at == digits) return false;
  while (at < comment.size() && is_edge_blank(comment[at])) ++at;
  return at == comment.size() || comment[at] == '"';
}

}  // namespace

void statement_reader::too_long() { throw statement_error{"a line longer than a mebibyte"}; }

// Inline: every line ends a statement.
inline void statement_reader::end_statement() {
  std::string_view statement(text_.get() + statement_start_, size_ - statement_start_);
  while (!statement.empty() && is_edge_blank(statement.front())) statement.remove_prefix(1);
  while (!statement.empty() && is_edge_blank(statement.back())) statement.remove_suffix(1);
  if (carriage_return_after_text_ != NO_CARRIAGE_RETURN) [[unlikely]] note_carriage_return(statement);
  if (!statement.empty()) statements_.push_back(statement);
  statement_start_ = size_;
}

void statement_reader::note_carriage_return(std::string_view statement) {
  // The first CR after the statement's first character is inside it when the
  // statement goes on past it.
  auto end = static_cast<std::size_t>(statement.data() + statement.size() - text_.get());
  if (!statement.empty() && carriage_return_after_text_ < end) {
    if (joined_line_ != line_number_) joined_ends_.clear();
    joined_line_ = line_number_;
    joined_ends_.push_back(statement.data() + statement.size());
  }
  carriage_return_after_text_ = NO_CARRIAGE_RETURN;
}

// What a '/' or a CR needs to know of the statement is counted from its
// start when one of them first meets it, so that a statement without either
// costs nothing for it.
void statement_reader::reach_statement() {
  if (prefix_start_ == statement_start_) return;
  prefix_start_ = labels_end_ = blanks_end_ = statement_start_;
  past_labels_ = false;
}

void statement_reader::take_carriage_return() {
  reach_statement();
  if (carriage_return_after_text_ == NO_CARRIAGE_RETURN) {
    while (blanks_end_ < size_ && is_edge_blank(text_[blanks_end_])) ++blanks_end_;
    if (blanks_end_ < size_) carriage_return_after_text_ = size_;
  }
  put(' ');
}

bool statement_reader::at_statement_start() {
  reach_statement();
  if (past_labels_) return false;
  // Only what came after the labels seen so far is read again.
  std::string_view text(text_.get() + labels_end_, size_ - labels_end_);
  std::size_t at = 0;
  auto skip_blanks = [&] {
    while (at < text.size() && is_edge_blank(text[at])) ++at;
  };
  for (;;) {
    skip_blanks();
    if (at == text.size()) {
      labels_end_ = size_;
      return true;
    }
    // A label: a name, or a quoted one, then ':'. What is no label stays so
    // whatever comes after it.
    if (text[at] == '"') {
      std::size_t close = text.find('"', at + 1);
      if (close == std::string_view::npos) break;
      at = close + 1;
    } else {
      std::size_t name_start = at;
      while (at < text.size() && (is_symbol_char(text[at]) || text[at] == '@')) ++at;
      if (at == name_start) break;
    }
    skip_blanks();
    if (at == text.size() || text[at] != ':') break;
    ++at;
  }
  past_labels_ = true;
  return false;
}

void statement_reader::start_line_comment(std::size_t at) {
  state_ = state::line_comment;
  line_comment_start_ = at + 1;
  commented_ = true;
}

void statement_reader::take_special(char ch, std::size_t at, std::size_t length) {
  // gas ends a statement at a NUL and reads what follows as the next one
  // (".ascii "a<NUL>b"" is an error there, a label is cut short).
  if (ch == '\0' && state_ != state::block_comment) throw statement_error{"a NUL byte, where gas ends the statement"};
  switch (state_) {
    case state::normal:
      if (ch == TEXT_MARK) throw statement_error{"a control character 0x01 outside a string, which gas does not take"};
      if (ch == '#') {
        start_line_comment(at);
      } else if (ch == '\r') {
        take_carriage_return();
      } else if (statement_comment_[static_cast<unsigned char>(ch)] && (at + 1 == length || text_[at + 1] != '*') &&
                 at_statement_start()) {
        start_line_comment(at);
      } else if (ch == ';') {
        end_statement();
      } else if (ch == '\'' && quote_just_closed_) {
        put(ch);  // the optional closing quote of 'c'
      } else if (ch == '*' && slash_before_) {
        text_[size_ - 1] = ' ';
        state_ = state::block_comment;
        star_in_comment_ = false;
        comment_line_ = line_number_;
        commented_ = true;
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
      if (star_in_comment_ && ch == '/') {
        state_ = state::normal;
        // The '*' of "*/", unless it ended the line before.
        if (comment_text_.size() > (comment_ends_.empty() ? 0 : comment_ends_.back())) comment_text_.pop_back();
        comment_ends_.push_back(comment_text_.size());
      } else {
        comment_text_ += ch;
      }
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
    take_special(c, at, length);
  }
}

void statement_reader::forget_comments() {
  commented_ = false;
  comment_text_.clear();
  comment_ends_.clear();
  comments_.clear();
}

void statement_reader::gather_comments(std::size_t length) {
  // A comment to the line's end is still in place: the statement's text is
  // kept before it.
  if (state_ == state::line_comment) comment_text_.append(text_.get() + line_comment_start_, length - line_comment_start_);
  if (state_ == state::line_comment || state_ == state::block_comment) comment_ends_.push_back(comment_text_.size());
  std::size_t start = 0;
  for (std::size_t end : comment_ends_) {
    comments_.emplace_back(comment_text_.data() + start, end - start);
    start = end;
  }
  // A mark stands on a line of its own.
  if (statements_.empty() && comments_.size() == 1 && state_ == state::line_comment && is_gas_mark(comments_[0])) {
    comments_.clear();
  }
}

bool statement_reader::next_line() {
  source::line line = in_.take_line(text_.get(), LINE_ROOM);
  if (line.stop == source::line_stop::input_end && line.length == 0) return false;
  ++line_number_;
  if (line.stop == source::line_stop::room_full || line.length > MAX_LINE) too_long();
  statements_.clear();
  statement_start_ = 0;
  prefix_start_ = NO_STATEMENT;
  slash_before_ = false;
  quote_just_closed_ = false;
  if (commented_) [[unlikely]] forget_comments();
  // A '#' comment ends with its line; a "/*" comment and nothing else runs on.
  if (state_ == state::block_comment) [[unlikely]] {
    commented_ = true;
  } else {
    state_ = state::normal;
  }
  // Most lines hold no special character: the line is the statement, as it was read.
  size_ = state_ == state::normal ? first_special(text_.get(), line.length) : 0;
  take_from(size_, line.length);
  end_statement();
  if (commented_) [[unlikely]] gather_comments(line.length);
  return true;
}

}  // namespace quorvex::modern
