// The reserved-name lookup against its own table (tests/reserved holds the
// table against NASM).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "x86/nasm_reserved.hpp"

namespace quorvex::x86 {
namespace {

// Looks up each word as stored and again in upper case, since the lookup must ignore case.
TEST(NasmReserved, FindsEveryWordOfItsTableInAnyCase) {
  for (std::string_view word : nasm_reserved_words()) {
    std::string upper(word);
    // The parameter is unsigned char because std::toupper is undefined for negative values other
    // than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_TRUE(is_nasm_reserved(word)) << word;
    EXPECT_TRUE(is_nasm_reserved(upper)) << upper;
  }
}

// A sample across registers, sizes, directives, prefixes and instructions, with mixed case in
// "Gs".
TEST(NasmReserved, HoldsTheWordsOfEachKind) {
  for (const char* word : {"gs", "eax", "xmm7", "st0", "byte", "dword", "tword", "abs", "rel", "seg", "wrt",
                           "strict", "near", "far", "short", "global", "extern", "section", "times", "equ",
                           "rep", "lock", "o32", "add", "movsd", "pcmpeqb", "vmovdqa", "__utf16__", "Gs", "EAX"}) {
    EXPECT_TRUE(is_nasm_reserved(word)) << word;
  }
}

// Near misses must fail: a reserved word with a character added in front or behind, the empty
// name, and one that is very long.
TEST(NasmReserved, LeavesOtherNamesAlone) {
  for (const char* word : {"", "_", "x", "_gs", "gs_", "gs.x", "main", "_main", "LC0", "_L5", "label", "offset",
                           "org", "data", "st", "eaxx", "addx", "gs1", "1gs", "__main", "averyveryverylongname"}) {
    EXPECT_FALSE(is_nasm_reserved(word)) << word;
  }
  // Only the characters of the view count.
  EXPECT_TRUE(is_nasm_reserved(std::string_view("gsx", 2)));
  // The view is four characters long and includes the NUL, so it isn't the word "eax".
  EXPECT_FALSE(is_nasm_reserved(std::string_view("eax\0", 4)));
}

TEST(NasmReserved, KeepsItsTableSortedAndInLowerCase) {
  auto words = nasm_reserved_words();
  EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
  // Comparing neighbours finds every duplicate only because the table is sorted, which the line
  // above checks.
  EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
  for (std::string_view word : words) {
    EXPECT_TRUE(std::none_of(word.begin(), word.end(), [](unsigned char c) { return std::isupper(c); })) << word;
  }
}

}  // namespace
}  // namespace quorvex::x86
