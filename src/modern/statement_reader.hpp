// Splits gas input into lines and each line into statements: comments cut
// ("/* */" also across lines, '#' to the end of the line, and the target's
// statement comment characters where a statement starts, after its labels),
// ';' between statements, strings and character constants kept whole ("a;b#c"
// is data). A CR that ends no line is a blank to gas outside strings, and
// becomes one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "lex/source.hpp"

namespace quorvex::modern {

class statement_reader {
 public:
  // statement_comments: the characters that start a comment to the end of the
  // line where a statement starts (gas's line comment characters past '#').
  explicit statement_reader(source& in, std::string_view statement_comments = {})
      : in_(in), statement_comments_(statement_comments), text_(new char[TEXT_ROOM]()) {}

  // Reads the next line; false once the input is used up. A line longer than
  // MAX_LINE throws statement_error.
  bool next_line();
  // The line just read, counting from 1.
  long line_number() const { return line_number_; }
  // Its statements, blanks around them cut, empty ones left out; valid until
  // the next call.
  std::span<const std::string_view> statements() const { return statements_; }
  // Whether the statement at this index of statements() goes on past a CR:
  // gas reads one line there, where a text made for a reader of CR line ends
  // meant two.
  bool joined_at_carriage_return(std::size_t index) const {
    return std::binary_search(joined_.begin(), joined_.end(), index);
  }
  // The line of the "/*" that the input ended in, or 0.
  long open_comment_line() const { return state_ == state::block_comment ? comment_line_ : 0; }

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
  // Takes one special character, or any character outside the normal state;
  // next is the character after it on the line, or 0 at its end.
  void take_special(char c, char next);
  // Whether the statement so far is blanks and labels alone, where a statement
  // comment character starts a comment.
  bool at_statement_start();
  void start_statement();
  // A CR outside strings: a blank, noted when it follows some of the statement.
  void take_carriage_return();
  void put(char c) { text_[size_++] = c; }
  [[noreturn]] static void too_long();
  void end_statement();

  source& in_;
  std::string_view statement_comments_;
  long line_number_ = 0;
  long comment_line_ = 0;  // where the "/*" being read opened
  state state_ = state::normal;
  bool star_in_comment_ = false;
  bool slash_before_ = false;       // the last character kept was a '/' outside strings
  bool quote_just_closed_ = false;  // the last character kept ended a 'c' constant
  std::unique_ptr<char[]> text_;
  std::size_t size_ = 0;
  std::size_t statement_start_ = 0;
  std::vector<std::string_view> statements_;
  std::size_t labels_end_ = 0;  // the statement's text up to here is blanks and labels
  bool past_labels_ = false;    // the statement has more than labels
  static constexpr std::size_t NO_CARRIAGE_RETURN = static_cast<std::size_t>(-1);
  std::size_t blanks_end_ = 0;  // the statement's text up to here is blanks
  std::size_t carriage_return_after_text_ = NO_CARRIAGE_RETURN;
  std::vector<std::size_t> joined_;  // the line's statements that a CR is inside of, in order
};

}  // namespace quorvex::modern
