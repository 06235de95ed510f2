// Splits gas input into lines and each line into statements: comments cut
// ("/* */" also across lines, '#' to the end of the line), ';' between
// statements, strings and character constants kept whole ("a;b#c" is data).
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "lex/source.hpp"

namespace quorvex::modern {

class statement_reader {
 public:
  explicit statement_reader(source& in) : in_(in), text_(new char[TEXT_ROOM]()) {}

  // Reads the next line; false once the input is used up. A line longer than
  // MAX_LINE throws statement_error.
  bool next_line();
  // The line just read, counting from 1.
  long line_number() const { return line_number_; }
  // Its statements, blanks around them cut, empty ones left out; valid until
  // the next call.
  std::span<const std::string_view> statements() const { return statements_; }

  static constexpr std::size_t MAX_LINE = 1 << 20;

 private:
  enum class state : unsigned char { normal, string, string_escape, quote, quote_escape, block_comment, line_comment };

  // Room for a line one character too long (and a CR before its LF), and
  // sixteen bytes after it that the search for special characters may read.
  static constexpr std::size_t LINE_ROOM = MAX_LINE + 2;
  static constexpr std::size_t TEXT_ROOM = LINE_ROOM + 16;

  // Takes the characters of the line from at on through the states, keeping
  // in place what a statement holds: no character stores more than itself.
  void take_from(std::size_t at, std::size_t length);
  // Takes one special character, or any character outside the normal state.
  void take_special(char c);
  void put(char c) { text_[size_++] = c; }
  [[noreturn]] static void too_long();
  void end_statement();

  source& in_;
  long line_number_ = 0;
  state state_ = state::normal;
  bool star_in_comment_ = false;
  bool slash_before_ = false;       // the last character kept was a '/' outside strings
  bool quote_just_closed_ = false;  // the last character kept ended a 'c' constant
  std::unique_ptr<char[]> text_;
  std::size_t size_ = 0;
  std::size_t statement_start_ = 0;
  std::vector<std::string_view> statements_;
};

}  // namespace quorvex::modern
