/*
 * Checks the text buffer against std::string while it grows, then its cuts, erasures and resizes
 * on one short instruction.
 */
#include <gtest/gtest.h>

#include <string>

#include "modern/nasm_text.hpp"

using quorvex::modern::nasm_text;

TEST(NasmText, AppendsAcrossEveryGrowthAsAStringWould) {
  nasm_text text;
  std::string expected;
  EXPECT_TRUE(text.empty());
  // Pieces of every short length, and a long one, past several growths.
  for (int round = 0; round < 200; ++round) {
    std::string piece(static_cast<std::size_t>(round % 19), static_cast<char>('a' + round % 26));
    // Rounds 49, 99, 149 and 199 add 1000 characters at once; the others add 0 to 18.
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
  // A count past the end is cut to what is left, here the 4 and the bracket.
  text.erase(14, 100);
  EXPECT_EQ(text.view(), "mov eax, [ebx-");
  text.erase(99, 1);
  text.resize(3);
  EXPECT_EQ(text.view(), "mov");
  // Asking for a larger size must leave the text as it is.
  text.resize(10);
  EXPECT_EQ(text.view(), "mov");
  text.back() = 'd';
  EXPECT_EQ(text.view(), "mod");
  text.clear();
  EXPECT_TRUE(text.empty());
  text.append("");
  EXPECT_EQ(text.view(), "");
}
