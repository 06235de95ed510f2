/*
 * Checks nasm_text by doing the same work on it and on a std::string or a literal, then comparing
 * the two. The tests append past several growths, cut with erase, resize and clear, and count line
 * ends at sizes on either side of 16 and 32. The last test cuts old line ends away before it
 * writes, so the count must depend only on the current text.
 */
#include <gtest/gtest.h>

#include <string>

#include "modern/text/nasm_text.hpp"

using quorvex::modern::nasm_text;

TEST(NasmText, AppendsAcrossEveryGrowthAsAStringWould) {
  nasm_text text;
  std::string expected;
  EXPECT_TRUE(text.empty());
  // Pieces of every short length, and a long one, past several growths.
  for (int round = 0; round < 200; ++round) {
    std::string piece(static_cast<std::size_t>(round % 19), static_cast<char>('a' + round % 26));
    if (round % 50 == 49) piece.assign(1000, 'x');
    text += piece;
    text += ',';
    expected += piece;
    expected += ',';
    ASSERT_EQ(text.view(), expected) << round;
  }
  EXPECT_EQ(text.size(), expected.size());
  EXPECT_EQ(text.back(), ',');
}

TEST(NasmText, CutsAndErasesWithinWhatItHolds) {
  nasm_text text;
  text += "mov eax, [ebx+-4]";
  text.erase(13, 1);
  EXPECT_EQ(text.view(), "mov eax, [ebx-4]");
  // Only two characters stand from position 14 on, so the count of 100 is clipped. A position past
  // the end, 99 below, erases nothing, and a resize to 10 does not lengthen the three characters
  // left.
  text.erase(14, 100);
  EXPECT_EQ(text.view(), "mov eax, [ebx-");
  text.erase(99, 1);
  text.resize(3);
  EXPECT_EQ(text.view(), "mov");
  text.resize(10);
  EXPECT_EQ(text.view(), "mov");
  text.back() = 'd';
  EXPECT_EQ(text.view(), "mod");
  text.clear();
  EXPECT_TRUE(text.empty());
  text.append("");
  EXPECT_EQ(text.view(), "");
}

TEST(NasmText, CountsLineEndsUpToTwoWhereverTheyStand) {
  for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 300u}) {
    for (std::size_t first = 0; first <= size; first += 7) {
      for (std::size_t second = first; second <= size; second += 5) {
        std::string text(size, 'x');
        int expected = 0;
        if (first < size) text[first] = '\n', ++expected;
        if (second > first && second < size) text[second] = '\n', ++expected;
        nasm_text out;
        out += "\n\n\n";  // what was written before and cut back
        out.clear();
        out += text;
        ASSERT_EQ(out.line_ends_up_to_two(), expected) << size << ' ' << first << ' ' << second;
        out += "\n\n";
        ASSERT_EQ(out.line_ends_up_to_two(), 2);
      }
    }
  }
}
