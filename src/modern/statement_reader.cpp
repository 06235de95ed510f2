#include "modern/statement_reader.hpp"

#include "modern/statement_context.hpp"

namespace quorvex::modern {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

void statement_reader::end_statement() {
  bounds_.push_back(statement_start_);
  bounds_.push_back(text_.size());
  statement_start_ = text_.size();
}

bool statement_reader::next_line() {
  text_.clear();
  bounds_.clear();
  statements_.clear();
  statement_start_ = 0;
  slash_before_ = false;
  quote_just_closed_ = false;
  // A '#' comment ends with its line; a "/*" comment and nothing else runs on.
  if (state_ != state::block_comment) state_ = state::normal;
  int c = in_.get();
  if (c == END_OF_INPUT) return false;
  ++line_number_;
  for (; c != END_OF_INPUT && c != '\n'; c = in_.get()) {
    if (text_.size() == MAX_LINE) throw statement_error{"a line longer than a mebibyte"};
    char ch = static_cast<char>(c);
    switch (state_) {
      case state::normal:
        if (ch == '#') {
          state_ = state::line_comment;
        } else if (ch == ';') {
          end_statement();
        } else if (ch == '\'' && quote_just_closed_) {
          text_ += ch;  // the optional closing quote of 'c'
        } else if (ch == '*' && slash_before_) {
          text_.back() = ' ';
          state_ = state::block_comment;
          star_in_comment_ = false;
        } else {
          if (ch == '"') state_ = state::string;
          if (ch == '\'') state_ = state::quote;
          text_ += ch;
        }
        slash_before_ = ch == '/' && state_ == state::normal;
        quote_just_closed_ = false;
        break;
      case state::string:
        if (ch == '\\') state_ = state::string_escape;
        if (ch == '"') state_ = state::normal;
        text_ += ch;
        break;
      case state::string_escape:
        state_ = state::string;
        text_ += ch;
        break;
      case state::quote:
        state_ = ch == '\\' ? state::quote_escape : state::normal;
        quote_just_closed_ = state_ == state::normal;
        text_ += ch;
        break;
      case state::quote_escape:
        state_ = state::normal;
        quote_just_closed_ = true;
        text_ += ch;
        break;
      case state::block_comment:
        if (star_in_comment_ && ch == '/') state_ = state::normal;
        star_in_comment_ = ch == '*';
        slash_before_ = false;
        break;
      case state::line_comment:
        break;
    }
  }
  end_statement();
  for (std::size_t i = 0; i < bounds_.size(); i += 2) {
    std::string_view statement = trimmed(std::string_view(text_).substr(bounds_[i], bounds_[i + 1] - bounds_[i]));
    if (!statement.empty()) statements_.push_back(statement);
  }
  return true;
}

}  // namespace quorvex::modern
