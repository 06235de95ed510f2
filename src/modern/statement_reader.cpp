#include "modern/statement_reader.hpp"

#include <array>
#include <string_view>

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

// The two special characters a run of the source stops at; the others it
// takes along and the reader looks for afterwards.
constexpr int RUN_STOP_COMMENT = '#';
constexpr int RUN_STOP_STRING = '"';

// The place of the first special character in a run, or its length.
std::size_t first_special(const char* run, std::size_t length) {
  std::size_t at = 0;
  while (at < length && !SPECIAL[static_cast<unsigned char>(run[at])]) ++at;
  return at;
}

}  // namespace

int statement_reader::take_plain_run() {
  for (;;) {
    std::size_t start = size_;
    source::run run = in_.take_run(RUN_STOP_COMMENT, RUN_STOP_STRING, text_.get() + start,
                                   static_cast<int>(MAX_LINE - start));
    auto length = static_cast<std::size_t>(run.length);
    size_ += length;
    std::size_t special = first_special(text_.get() + start, length);
    if (special < length) {
      // The run holds a ';', quote, '/' or '*': from there on, each character
      // goes through the states again. The text is read ahead of where it is
      // stored, since no character stores more than itself.
      size_ = start + special;
      for (std::size_t at = start + special; at < start + length; ++at) take_special(text_[at]);
      return run.next != source::NOT_TAKEN ? run.next : in_.get();
    }
    int c = run.next != source::NOT_TAKEN ? run.next : in_.get();
    // The blanks between words, and the columns of blanks before a comment.
    std::size_t blanks_start = size_;
    while (c == ' ' || c == '\t') {
      put(static_cast<char>(c));
      c = in_.get();
    }
    // Blanks that end the line's last statement go now, not one by one as it ends.
    if (c == '#' || c == '\n' || c == END_OF_INPUT) size_ = blanks_start;
    if (c == END_OF_INPUT || SPECIAL[static_cast<unsigned char>(c)]) return c;
    put(static_cast<char>(c));
  }
}

int statement_reader::skip_comment() {
  // The runs only fill the room after the line's text, which stays as it is.
  for (;;) {
    source::run run = in_.take_run(' ', ' ', text_.get() + size_, static_cast<int>(MAX_LINE - size_));
    int c = run.next != source::NOT_TAKEN ? run.next : in_.get();
    while (c == ' ' || c == '\t') c = in_.get();
    if (c == END_OF_INPUT || c == '\n') return c;
  }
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
      // Most characters of most lines: nothing to decide but the copy, which
      // the source makes a word at a time up to the next blank.
      slash_before_ = quote_just_closed_ = false;
      put(static_cast<char>(c));
      c = take_plain_run();
      continue;
    }
    if (state_ == state::line_comment) {
      c = skip_comment();
      continue;
    }
    take_special(static_cast<char>(c));
    c = in_.get();
  }
  end_statement();
  return true;
}

}  // namespace quorvex::modern
