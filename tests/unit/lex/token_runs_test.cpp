// The token reader takes ordinary characters in runs, eight at a time, straight
// from the input's buffer. These tests hold it to a plain reading of one
// character at a time, on inputs that put every kind of character at every
// place of a run and of a 64 KiB file block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "lex/short_copy.hpp"
#include "lex/source.hpp"
#include "lex/token.hpp"
#include "support/capture.hpp"

namespace quorvex {
namespace {

using testing::captured_streams;

// The input as the reader must see it: a CR right before a LF reads as the LF.
std::vector<int> characters_of(const std::string& bytes) {
  std::vector<int> characters;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    characters.push_back(c);
  }
  return characters;
}

struct reference_token {
  std::string text;  // every stored character, a kept NUL included
  int delimiter;
  int length;        // up to the first NUL
  int reports;       // "symbol too long"
};

// One token, a character at a time, as the reader is described.
class reference_reader {
 public:
  explicit reference_reader(std::vector<int> characters) : characters_(std::move(characters)) {}

  int get() { return next_ < characters_.size() ? characters_[next_++] : END_OF_INPUT; }

  reference_token read(int limit, char first_stop, char second_stop, int keep_blanks) {
    const int first = static_cast<unsigned char>(first_stop);
    const int second = static_cast<unsigned char>(second_stop);
    reference_token token{"", 0, -1, 0};
    int c;
    do {
      c = get();
    } while (c == ' ' || c == '\t');
    for (;; c = get()) {
      if (c == '\n' || c == END_OF_INPUT) break;
      if (!keep_blanks && (c == 0 || c == ' ' || c == '\t')) break;
      if (static_cast<int>(token.text.size()) == limit - 1) break;
      if (c == first || c == second) break;
      if (c == 0 && token.length < 0) token.length = static_cast<int>(token.text.size());
      token.text.push_back(static_cast<char>(c));
      if (static_cast<int>(token.text.size()) == limit - 1) ++token.reports;
    }
    if (token.length < 0) token.length = static_cast<int>(token.text.size());
    token.delimiter = c == '\t' || c == 0 ? ' ' : c;
    return token;
  }

 private:
  std::vector<int> characters_;
  std::size_t next_ = 0;
};

struct stop_setting {
  char first;
  char second;
  int keep_blanks;
};

// The settings the converter uses, and stops above 127 and at a blank.
constexpr stop_setting STOP_SETTINGS[] = {
    {'\0', '\0', 0}, {',', '(', 1}, {',', ')', 1}, {'\xff', 'a', 0}, {' ', '\x80', 1},
};

// Mostly what assembly is made of, with every character that can end a run;
// with long_words, words that now and then reach the buffers' own limit.
std::string random_input(std::mt19937& random, std::size_t size, bool long_words) {
  static const std::string common = "movl %eax,(%ebp)$0x1F-4 _foo.L5:\t\n";
  static const std::string rare = std::string("\r\0\xff\x80\x7f\x01", 6) + "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string input;
  input.reserve(size);
  while (input.size() < size) {
    std::uint32_t pick = random();
    if (pick % 97 == 0) {
      // Long words reach the small limits, and now and then the buffers' own.
      std::size_t length = long_words && pick % 5 == 0 ? TOKEN_SIZE - 40 + pick % 80 : 60 + pick % 60;
      input.append(length, static_cast<char>('a' + pick % 26));
    } else if (pick % 5 == 0) {
      input.push_back(rare[(pick >> 8) % rare.size()]);
    } else {
      input.push_back(common[(pick >> 8) % common.size()]);
    }
  }
  return input;
}

int count_reports(const std::string& console) {
  int reports = 0;
  for (std::size_t at = console.find("symbol too long\n"); at != std::string::npos;
       at = console.find("symbol too long\n", at + 1)) {
    ++reports;
  }
  return reports;
}

// Reads bytes with read_measured_token (and now and then a get()), beside
// the reference, and compares every step, up to the end or to the first token
// that reaches its limit, which ends the run. small_limits: now and then a
// limit of a few characters, which most tokens reach.
void expect_same_reading(source& in, const std::string& bytes, std::mt19937& random, bool small_limits) {
  captured_streams streams(0, 0);
  reference_reader reference(characters_of(bytes));
  int expected_reports = 0;
  for (int step = 0;; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    if (random() % 8 == 0) {
      int expected = reference.get();
      ASSERT_EQ(in.get(), expected);
      if (expected == END_OF_INPUT) break;
      continue;
    }
    const stop_setting& stops = STOP_SETTINGS[random() % std::size(STOP_SETTINGS)];
    int limit = small_limits && random() % 32 == 0 ? 1 + static_cast<int>(random() % 12) : TOKEN_SIZE;
    char token[TOKEN_SIZE];
    std::memset(token, 'Z', sizeof token);
    reference_token expected = reference.read(limit, stops.first, stops.second, stops.keep_blanks);
    measured_token got{};
    try {
      got = read_measured_token(token, in, limit, stops.first, stops.second, stops.keep_blanks);
    } catch (const fatal_error& fatal) {
      ASSERT_GT(expected.reports, 0);
      EXPECT_EQ(fatal.status, 255);
      ++expected_reports;
      break;
    }
    ASSERT_EQ(expected.reports, 0);
    ASSERT_EQ(got.delimiter, expected.delimiter);
    ASSERT_EQ(got.length, expected.length);
    ASSERT_EQ(std::string(token, expected.text.size()), expected.text);
    ASSERT_EQ(token[expected.text.size()], '\0');
    if (got.delimiter == END_OF_INPUT) break;
  }
  EXPECT_EQ(count_reports(streams.console()), expected_reports);
}

TEST(TokenRuns, AgreeWithReadingOneCharacterAtATimeFromMemory) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::string bytes = random_input(random, 1 + random() % 600, true);
    source in(bytes.data(), bytes.size());
    expect_same_reading(in, bytes, random, true);
  }
}

TEST(TokenRuns, AgreeWithReadingOneCharacterAtATimeAcrossFileBlocks) {
  std::mt19937 random(7);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Past two blocks of 64 KiB, so that runs, blank skips and CR LF pairs
    // meet the end of a block.
    std::string bytes = random_input(random, 2 * 64 * 1024 + random() % 4096, false);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::rewind(file);
    source in(file);
    expect_same_reading(in, bytes, random, false);
    std::fclose(file);
  }
}

TEST(TokenRuns, CarriageReturnAndLineFeedAroundABlockEnd) {
  // The CR is the last byte of the first block and the LF the first of the next.
  for (std::size_t before : {std::size_t{64 * 1024 - 1}, std::size_t{64 * 1024 - 2}, std::size_t{64 * 1024}}) {
    SCOPED_TRACE(before);
    std::string bytes(before, 'a');
    for (std::size_t i = 40; i < bytes.size(); i += 41) bytes[i] = ' ';
    bytes += "\r\nnext\r";
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    source in(file);
    std::mt19937 random(1);
    expect_same_reading(in, bytes, random, false);
    std::fclose(file);
  }
}

TEST(ShortCopy, CopiesExactlyTheBytesAskedFor) {
  char from[64];
  for (int i = 0; i < 64; ++i) from[i] = static_cast<char>('A' + i % 50);
  for (std::size_t size = 0; size <= 40; ++size) {
    SCOPED_TRACE(size);
    char to[64 + 2];
    std::memset(to, '#', sizeof to);
    copy_short(to + 1, from + 3, size);
    EXPECT_EQ(to[0], '#');
    EXPECT_EQ(std::string(to + 1, size), std::string(from + 3, size));
    EXPECT_EQ(to[1 + size], '#');
  }
}

}  // namespace
}  // namespace quorvex
