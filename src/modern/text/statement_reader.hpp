// Splits gas input into lines and each line into statements: comments cut
// ("/* */" also across lines, '#' to the end of the line, and the target's
// statement comment characters where a statement starts, after its labels)
// and kept beside them, ';' between statements, strings and character
// constants kept whole ("a;b#c" is data). A CR that ends no line is a blank to
// gas outside strings, and becomes one.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lex/source.hpp"

namespace quorvex::modern {

class statement_reader {
 public:
  // statement_comments: the characters that start a comment to the end of the
  // line where a statement starts (gas's line comment characters past '#').
  explicit statement_reader(source& in, std::string_view statement_comments = {})
      : in_(in), text_(new char[TEXT_ROOM]()) {
    for (char c : statement_comments) statement_comment_[static_cast<unsigned char>(c)] = true;
  }

  // Reads the next line; false once the input is used up. A line longer than
  // MAX_LINE throws statement_error.
  bool next_line();
  // The line just read, counting from 1.
  long line_number() const { return line_number_; }
  // Its statements, blanks around them cut, empty ones left out; valid until
  // the next call.
  std::span<const std::string_view> statements() const { return statements_; }
  // Its comments, in the order they came, as written between their marks
  // ("#" or "/*" and "*/"); a "/*" comment gives one on each line it spans.
  // gas's own marks in comment form are none: the preprocessing switches
  // "#APP" and "#NO_APP", and a line number '# 12 "file.c"'. Valid until the
  // next call.
  std::span<const std::string_view> comments() const { return comments_; }
  // Whether a statement of statements(), or the end of one, goes on past a
  // CR: gas reads one line there, where a text made for a reader of CR line
  // ends meant two.
  bool goes_on_past_carriage_return(std::string_view statement) const {
    return joined_line_ == line_number_ &&
           std::find(joined_ends_.begin(), joined_ends_.end(), statement.data() + statement.size()) != joined_ends_.end();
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
  // Takes one special character, or any character outside the normal state:
  // the one at at, of the line's length characters.
  void take_special(char c, std::size_t at, std::size_t length);
  // Whether the statement so far is blanks and labels alone, where a statement
  // comment character starts a comment.
  bool at_statement_start();
  // Starts the counts below afresh for a statement they have not met.
  void reach_statement();
  // A CR outside strings: a blank, noted when it follows some of the statement.
  void take_carriage_return();
  // At the end of a statement that a CR came after some of.
  void note_carriage_return(std::string_view statement);
  void put(char c) { text_[size_++] = c; }
  [[noreturn]] static void too_long();
  void end_statement();
  // At the comment character at: the rest of the line is a comment.
  void start_line_comment(std::size_t at);
  // At the end of a line that holds some of a comment: its comments, gathered.
  void gather_comments(std::size_t length);
  void forget_comments();

  source& in_;
  std::array<bool, 256> statement_comment_{};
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
  // The line's comments: their text one after another, where each ends, and
  // the views of them. The statement's text is kept in place over the line's,
  // so a comment's text is copied out as it is read.
  bool commented_ = false;  // the line holds some of a comment
  std::size_t line_comment_start_ = 0;  // where the text of a comment to the line's end starts
  std::string comment_text_;
  std::vector<std::size_t> comment_ends_;
  std::vector<std::string_view> comments_;
  // For a '/' and a CR: the statement they were last counted for, how far its
  // text is blanks and labels (and whether it goes on past them), and how far
  // it is blanks.
  static constexpr std::size_t NO_STATEMENT = static_cast<std::size_t>(-1);
  std::size_t prefix_start_ = NO_STATEMENT;
  std::size_t labels_end_ = 0;
  bool past_labels_ = false;
  std::size_t blanks_end_ = 0;
  // The statement's first CR after some of its text.
  static constexpr std::size_t NO_CARRIAGE_RETURN = static_cast<std::size_t>(-1);
  std::size_t carriage_return_after_text_ = NO_CARRIAGE_RETURN;
  // Where the statements of the line joined_line_ that a CR is inside of end.
  std::vector<const char*> joined_ends_;
  long joined_line_ = 0;
};

}  // namespace quorvex::modern
