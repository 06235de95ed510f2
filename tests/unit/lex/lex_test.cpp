// The token reader, the input stream's line-end rule and the number and name rewrites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "lex/source.hpp"
#include "lex/token.hpp"
#include "support/capture.hpp"

namespace quorvex {
namespace {

using testing::captured_streams;

// One call of read_token and what must come of it. With both stops 0 and keep_blanks 0, a blank, a
// NUL or a line end closes the word; with keep_blanks -1, blanks and NULs are stored, and one of
// the two stops or a line end closes it.
struct token_case {
  std::string input;
  char first_stop;
  char second_stop;
  int keep_blanks;
  std::string token;
  int delimiter;
  std::string rest;  // what the stream still holds afterwards
};

// Drains the stream through get(), so a folded CR LF shows as one '\n'. The stream is at its end
// afterwards and must be rewound before it can be read again.
std::string rest_of(source& in) {
  std::string rest;
  // The value is narrowed to a char only after the comparison, so that a 0xff byte stays distinct
  // from END_OF_INPUT.
  for (int c = in.get(); c != END_OF_INPUT; c = in.get()) rest.push_back(static_cast<char>(c));
  return rest;
}

// The closing character is consumed, so rest starts right behind it; a tab or a NUL that closes a
// word is reported as ' '. Leading blanks are skipped even where blanks are kept, but a trailing
// one stays: "%eax ,%ebx" gives "%eax ".
TEST(ReadToken, EndsWhereTheCallerSays) {
  const token_case cases[] = {
      {"  \tmovl %eax,%ebx", 0, 0, 0, "movl", ' ', "%eax,%ebx"},
      {"ret\nnext", 0, 0, 0, "ret", '\n', "next"},
      {"\nnext", 0, 0, 0, "", '\n', "next"},
      {"ret", 0, 0, 0, "ret", END_OF_INPUT, ""},
      {"", 0, 0, 0, "", END_OF_INPUT, ""},
      {"movl\t%eax", 0, 0, 0, "movl", ' ', "%eax"},
      {std::string("movl\0%eax", 9), 0, 0, 0, "movl", ' ', "%eax"},
      {"%eax,%ebx", ',', '(', -1, "%eax", ',', "%ebx"},
      {"-4(%ebp)", ',', '(', -1, "-4", '(', "%ebp)"},
      {"%ebp)", ',', ')', -1, "%ebp", ')', ""},
      {"%eax ,%ebx", ',', '(', -1, "%eax ", ',', "%ebx"},
      {"  %eax\t# c\n", ',', '(', -1, "%eax\t# c", '\n', ""},
      {"a\xff" "b\n", 0, 0, 0, "a\xff" "b", '\n', ""},
      {"x\r\ny", 0, 0, 0, "x", '\n', "y"},
      {"x\ry\n", 0, 0, 0, "x\ry", '\n', ""},
  };
  captured_streams streams(0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    // The size goes along with the pointer, so the NUL inside one of the inputs does not cut it
    // short.
    source in(c.input.data(), c.input.size());
    char token[TOKEN_SIZE];
    EXPECT_EQ(read_token(token, in, TOKEN_SIZE, c.first_stop, c.second_stop, c.keep_blanks), c.delimiter);
    EXPECT_EQ(std::string(token), c.token);
    EXPECT_EQ(rest_of(in), c.rest);
  }
  EXPECT_EQ(streams.console(), "");
}

// Reading goes on past the stored NUL up to the ',', which is why only "x" is left, while the
// buffer read as a C string ends at "ab".
TEST(ReadToken, KeptNulCutsTheStoredTextButNotTheToken) {
  std::string input("ab\0cd,x", 7);
  source in(input.data(), input.size());
  char token[TOKEN_SIZE];
  EXPECT_EQ(read_token(token, in, TOKEN_SIZE, ',', '(', -1), ',');
  EXPECT_EQ(std::string(token), "ab");
  EXPECT_EQ(rest_of(in), "x");
}

TEST(ReadToken, WordAtTheLengthLimitEndsTheRun) {
  // The longest token the buffers hold, and the line it stands on.
  const std::string w79(TOKEN_SIZE - 1, 'a');
  // The reader gives up as soon as TOKEN_SIZE - 1 characters are stored, whatever follows: a line
  // end, another letter, a blank, a stop or the end of the input. line is where the word starts,
  // so two line ends before it make 3.
  const struct {
    std::string input;
    int line;
  } cases[] = {
      {w79 + "\n", 1}, {w79 + "b\n", 1}, {w79 + "bcd ", 1}, {w79 + "\t", 1}, {w79, 1}, {w79 + ",x", 1},
      {"\n\n" + w79 + "\nmore\n", 3},
  };
  const std::string limit = std::to_string(TOKEN_SIZE - 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.substr(c.input.size() - 3));
    // A new capture for each case, so that the check below sees exactly one notice per word.
    captured_streams streams(0, 0);
    source in(c.input.data(), c.input.size());
    // The line ends before the word, as the pass takes them.
    for (int line = 1; line < c.line; ++line) in.get();
    char token[TOKEN_SIZE];
    try {
      read_token(token, in, TOKEN_SIZE, ',', '(', -1);
      ADD_FAILURE() << "no fatal_error";
    } catch (const fatal_error& fatal) {
      EXPECT_EQ(fatal.status, 255);
      EXPECT_EQ(fatal.message, "FATAL: line " + std::to_string(c.line) + " of the input holds a word that reaches the limit of " +
                                   limit + " characters\n");
    }
    EXPECT_EQ(streams.console(), "symbol too long\n");
  }
}

// One character below the limit is the longest word that comes back whole and without a notice.
TEST(ReadToken, WordJustUnderTheLimitIsWhole) {
  captured_streams streams(0, 0);
  const std::string word(TOKEN_SIZE - 2, 'a');
  const std::string input = word + "\n";
  source in(input.data(), input.size());
  char token[TOKEN_SIZE];
  EXPECT_EQ(read_token(token, in, TOKEN_SIZE, 0, 0, 0), '\n');
  EXPECT_EQ(std::string(token), word);
  EXPECT_EQ(rest_of(in), "");
  EXPECT_EQ(streams.console(), "");
}

TEST(ReadToken, EndOfInputRepeats) {
  source in("", 0);
  // The old content shows that an empty token is still terminated: the buffer must read as ""
  // although no character was stored.
  char token[TOKEN_SIZE] = "junk";
  EXPECT_EQ(read_token(token, in, TOKEN_SIZE, 0, 0, 0), END_OF_INPUT);
  EXPECT_EQ(read_token(token, in, TOKEN_SIZE, 0, 0, 0), END_OF_INPUT);
  EXPECT_STREQ(token, "");
}

TEST(Source, FoldsOnlyCrBeforeLf) {
  const std::string input = "a\r\nb\r\r\nc\r";
  source in(input.data(), input.size());
  // Of "\r\r\n" only the second CR goes, since the first is not directly before the LF; the CR at
  // the very end has no LF after it and stays.
  EXPECT_EQ(rest_of(in), "a\nb\r\nc\r");
  in.rewind();
  EXPECT_EQ(in.get(), 'a');
}

TEST(Source, ReadsAFileAcrossItsBufferAndRewinds) {
  std::FILE* file = std::tmpfile();
  std::string text;
  // Every seventh step adds two bytes, so the text is 10000 * 2 + 60000 = 80000 bytes and does not
  // fit in one 64 KiB block.
  for (int i = 0; i < 70000; ++i) text += (i % 7 == 0) ? "\r\n" : "x";
  text += "\xff";
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  source in(file);
  std::string expected;
  for (int i = 0; i < 70000; ++i) expected += (i % 7 == 0) ? "\n" : "x";
  expected += "\xff";
  EXPECT_EQ(rest_of(in), expected);
  EXPECT_EQ(in.get(), END_OF_INPUT);
  in.rewind();
  // The first block was replaced by the second one, so rewind() has to go back in the file itself;
  // the text starts with a CR LF, hence the '\n'.
  EXPECT_EQ(in.get(), '\n');
  std::fclose(file);
}

// Every line take_line gives for the input, as "TEXT|" for a line end,
// "TEXT$" for the end of the input and "TEXT+" for a full room.
std::string lines_of(source& in, std::size_t room) {
  std::string taken;
  std::vector<char> dest(room);
  for (;;) {
    source::line line = in.take_line(dest.data(), room);
    // The text is added before the stop is looked at, because the last piece can hold characters
    // with no line end behind them.
    taken.append(dest.data(), line.length);
    if (line.stop == source::line_stop::input_end) return taken + '$';
    taken += line.stop == source::line_stop::line_end ? '|' : '+';
  }
}

TEST(Source, TakesLinesAsGetGivesThem) {
  const std::string input = "a\r\nb\r\r\n\nc\rd";
  source in(input.data(), input.size());
  EXPECT_EQ(lines_of(in, 16), "a|b\r||c\rd$");
  source short_room(input.data(), input.size());
  // "b\r\r" fills the room of 3 before the LF is seen, so both CRs are kept and the LF then ends
  // an empty line. "c\rd" fills it too, and the end of the input takes one more call.
  EXPECT_EQ(lines_of(short_room, 3), "a|b\r\r+||c\rd+$");
}

TEST(Source, TakesALineWhoseCrAndLfAreInDifferentBlocks) {
  std::FILE* file = std::tmpfile();
  // The file's blocks are 64 KiB: the CR is the last byte of the first.
  std::string text(65535, 'x');
  text += "\r\nyz\n";
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  source in(file);
  // The room is larger than the long line, so a '+' here could not come from a full room.
  EXPECT_EQ(lines_of(in, 70000), std::string(65535, 'x') + "|yz|$");
  std::fclose(file);
}

// The empty text counts as decimal but not as hex, a '-' may stand at any place among the digits,
// and the hex prefix must be exactly "0x". The character tests answer -1 for yes and 0 for no.
TEST(NumberTests, DecimalAndHex) {
  for (const char* text : {"", "123", "-5", "-", "1-2"}) EXPECT_TRUE(is_decimal_number(text)) << text;
  for (const char* text : {"1.5", "12a", "0x10"}) EXPECT_FALSE(is_decimal_number(text)) << text;
  for (const char* text : {"0x", "0x1F", "0xff", "0x-1"}) EXPECT_TRUE(is_hex_number(text)) << text;
  for (const char* text : {"0X1F", "x12", "00x1", "0x12h", ""}) EXPECT_FALSE(is_hex_number(text)) << text;
  EXPECT_EQ(is_decimal_char('7'), -1);
  EXPECT_EQ(is_decimal_char('a'), 0);
  EXPECT_EQ(is_hex_char('f'), -1);
  EXPECT_EQ(is_hex_char('g'), 0);
  // 0xc6 is 'F' with its top bit set, and must not pass for the letter.
  EXPECT_EQ(is_hex_char('\xc6'), 0);
}

// The 0 stays, the x goes and an h is added, so "0x10" becomes "010h" at the same length. A line
// end closes the number and is not copied.
TEST(HexToIntel, RewritesZeroXNumbers) {
  const std::pair<const char*, const char*> cases[] = {
      {"0x10", "010h"}, {"123", "123"}, {"-4", "-4"}, {"0x1F\nmore", "01Fh"}, {"0xff", "0ffh"}, {"", ""},
  };
  for (const auto& [in, out] : cases) {
    char dest[TOKEN_SIZE + 1];
    hex_to_intel(dest, in);
    EXPECT_STREQ(dest, out) << in;
  }
}

TEST(DotsToUnderscores, TracesEachDot) {
  captured_streams streams(0, 2);
  char name[] = "a.b.c";
  dots_to_underscores(name);
  EXPECT_STREQ(name, "a_b_c");
  EXPECT_EQ(streams.messages(), "{X.}{X.}");

  char plain[] = "LC0";
  dots_to_underscores(plain);
  EXPECT_STREQ(plain, "LC0");
  // Still the two traces of the first name: a name without dots adds none.
  EXPECT_EQ(streams.messages(), "{X.}{X.}");
}

}  // namespace
}  // namespace quorvex
