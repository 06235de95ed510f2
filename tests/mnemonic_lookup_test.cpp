// The one hash table of mnemonic facts against the tables it is made from.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "translate/instruction_tables.hpp"
#include "translate/mnemonic_lookup.hpp"

namespace quorvex {
namespace {

// Scans the table row by row and takes each word through row_key, whatever the row type. This is
// the slow answer that the hash table is checked against.
template <const auto& Table>
bool lists(std::string_view word) {
  for (const auto& row : Table) {
    if (row_key(row) == word) return true;
  }
  return false;
}

// The row of word in a table of rows, or -1.
template <const auto& Table>
int row_of(std::string_view word) {
  // The first match wins, so for a word listed twice the expected index is that of the earlier
  // row.
  for (std::size_t row = 0; row < std::size(Table); ++row) {
    if (Table[row].att == word) return static_cast<int>(row);
  }
  return -1;
}

// The facts as the tables themselves state them.
std::uint16_t facts_in_tables(std::string_view word) {
  // Each table has its own flag, so a word standing in several tables collects several facts and a
  // word in none gives 0.
  std::uint16_t facts = 0;
  if (lists<FIRST_RENAMES>(word)) facts |= FACT_FIRST_RENAME;
  if (lists<SECOND_RENAMES>(word)) facts |= FACT_SECOND_RENAME;
  if (lists<REVERSED_FPU_OPERATIONS>(word)) facts |= FACT_REVERSED_FPU;
  if (lists<STRING_PREFIXES>(word)) facts |= FACT_STRING_PREFIX;
  if (lists<MEMORY_OPERAND_WORDS>(word)) facts |= FACT_MEMORY_OPERAND;
  if (lists<SHIFT_WORDS>(word)) facts |= FACT_SHIFT;
  if (lists<UNREVERSED_OPERAND_WORDS>(word)) facts |= FACT_UNREVERSED;
  if (lists<WHOLE_MNEMONICS>(word)) facts |= FACT_WHOLE;
  if (lists<UNSIZED_MEMORY_WORDS>(word)) facts |= FACT_UNSIZED_MEMORY;
  return facts;
}

template <const auto& Table>
void add_words(std::set<std::string>& words) {
  for (const auto& row : Table) words.insert(std::string(row_key(row)));
}

// Every table word, each with a letter more and a letter less (the size
// suffixes come and go), and words of no table.
std::set<std::string> words_to_look_up() {
  std::set<std::string> table_words;
  add_words<FIRST_RENAMES>(table_words);
  add_words<SECOND_RENAMES>(table_words);
  add_words<REVERSED_FPU_OPERATIONS>(table_words);
  add_words<STRING_PREFIXES>(table_words);
  add_words<MEMORY_OPERAND_WORDS>(table_words);
  add_words<SHIFT_WORDS>(table_words);
  add_words<UNREVERSED_OPERAND_WORDS>(table_words);
  add_words<WHOLE_MNEMONICS>(table_words);
  add_words<UNSIZED_MEMORY_WORDS>(table_words);
  // A copy takes the variants, so the loop below walks table_words while words grows, and no
  // variant gets variants of its own.
  std::set<std::string> words = table_words;
  for (const std::string& word : table_words) {
    // A std::string leaves out the literal's closing zero, which a loop over the bare array would
    // append as a letter.
    for (char letter : std::string("bwlqstx")) words.insert(word + letter);
    words.insert(word.substr(0, word.size() - 1));
  }
  for (const char* other : {"", "a", "mov", "movl", "leal", "call", "jmp", "ret", ".long", "cmpxchg8b",
                            "fisttpllx", "verylongmnemonic", "MOVL", "%eax"}) {
    words.insert(other);
  }
  return words;
}

TEST(MnemonicLookup, GivesEveryWordTheFactsOfTheTablesItStandsIn) {
  for (const std::string& word : words_to_look_up()) {
    SCOPED_TRACE(word);
    EXPECT_EQ(look_up_mnemonic(word).facts, facts_in_tables(word));
  }
}

TEST(MnemonicLookup, GivesTheFactsOfAWordWithoutItsSizeLetter) {
  for (const std::string& word : words_to_look_up()) {
    // The empty test must come first, because back() needs at least one character.
    if (word.empty() || SUFFIX_LETTERS.find(word.back()) == std::string::npos) continue;
    SCOPED_TRACE(word);
    // This view shares the characters of word; for movl it covers mov.
    std::string_view without_letter(word.data(), word.size() - 1);
    // The result is kept as a reference so that its address can be compared below; a copy would
    // have an address of its own.
    const mnemonic_entry& cut = facts_without_last_letter(look_up_mnemonic(word), without_letter);
    EXPECT_EQ(cut.facts, facts_in_tables(without_letter));
    // The same entry, rows and all.
    if (cut.facts != 0) {
      EXPECT_EQ(&cut, &look_up_mnemonic(without_letter));
    }
  }
}

// Each word comes from the table itself, so row_of finds a row and -1 cannot be the expected
// value.
TEST(MnemonicLookup, PointsAtTheRowsOfTheRenames) {
  for (const auto& row : FIRST_RENAMES) {
    EXPECT_EQ(look_up_mnemonic(row.att).first_rename, row_of<FIRST_RENAMES>(row.att)) << row.att;
  }
  for (const auto& row : SECOND_RENAMES) {
    EXPECT_EQ(look_up_mnemonic(row.att).second_rename, row_of<SECOND_RENAMES>(row.att)) << row.att;
  }
  for (const auto& row : REVERSED_FPU_OPERATIONS) {
    EXPECT_EQ(look_up_mnemonic(row.att).reversed_fpu, row_of<REVERSED_FPU_OPERATIONS>(row.att)) << row.att;
  }
}

TEST(MnemonicLookup, ReadsOnlyTheCharactersOfTheWord) {
  // The same letters in a longer buffer: only the view's length counts.
  const char buffer[] = "subxyz";
  EXPECT_TRUE(look_up_mnemonic(std::string_view(buffer, 3)).has(FACT_WHOLE));
  EXPECT_FALSE(look_up_mnemonic(std::string_view(buffer, 4)).has(FACT_WHOLE));
  // Equal keys from two buffers show that the key depends on neither the address nor the
  // characters after the view.
  EXPECT_EQ(word_key(std::string_view(buffer, 3)), word_key("sub"));
}

}  // namespace
}  // namespace quorvex
