// The one hash table of mnemonic facts against the tables it is made from.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "translate/instruction_tables.hpp"
#include "translate/mnemonic_lookup.hpp"
#include "x86/mnemonic_rows.hpp"
#include "x86/size_letters.hpp"

namespace quorvex {
namespace {

// Whether Table has word (on the default mode's machine, for a shared table).
template <const auto& Table>
bool lists(std::string_view word) {
  for (const auto& row : Table) {
    if (row_key(row) == word && row_on(row)) return true;
  }
  return false;
}

// The row of word in a table of rows, or -1.
template <const auto& Table>
int row_of(std::string_view word) {
  for (std::size_t row = 0; row < std::size(Table); ++row) {
    if (Table[row].att == word) return static_cast<int>(row);
  }
  return -1;
}

// The base of word when it is a base of the size-letter rows and one of its
// letters, else an empty text; built from the rows, not through the hash.
std::string base_of_spelling(std::string_view word) {
  std::vector<std::pair<std::string, std::string_view>> rows;
  for (const auto& row : x86::SIZE_LETTER_ROWS) rows.emplace_back(row.base, x86::letters_on(row, DEFAULT_MACHINE));
  for (const auto& row : DEFAULT_MODE_SIZE_LETTER_ROWS) rows.emplace_back(row.base, x86::letters_on(row, DEFAULT_MACHINE));
  for (std::string_view code : x86::CONDITION_CODES) {
    rows.emplace_back("cmov" + std::string(code), x86::letters_on(x86::CMOV_ROW, DEFAULT_MACHINE));
  }
  for (const auto& [base, letters] : rows) {
    if (word.size() == base.size() + 1 && word.substr(0, base.size()) == base &&
        letters.find(word.back()) != std::string_view::npos) {
      return base;
    }
  }
  return "";
}

// The facts as the tables themselves state them; a word too long for a key has
// none in the hash (size_letter_of_word settles it).
std::uint16_t facts_in_tables(std::string_view word) {
  std::uint16_t facts = 0;
  if (word.size() > MAX_KEYED_WORD) return facts;
  std::string base = base_of_spelling(word);
  if (!base.empty()) facts |= FACT_SIZE_LETTER;
  if (lists<UNSIZED_MEMORY_WORDS>(word) || (!base.empty() && lists<UNSIZED_MEMORY_WORDS>(base))) {
    facts |= FACT_UNSIZED_MEMORY;
  }
  if (lists<LINE_PREFIXES>(word)) facts |= FACT_LINE_PREFIX;
  if (lists<FIRST_RENAMES>(word)) facts |= FACT_FIRST_RENAME;
  if (lists<SECOND_RENAMES>(word)) facts |= FACT_SECOND_RENAME;
  if (lists<x86::REVERSED_X87>(word)) facts |= FACT_REVERSED_FPU;
  if (lists<STRING_PREFIXES>(word)) facts |= FACT_STRING_PREFIX;
  if (lists<x86::SHIFTS>(word)) facts |= FACT_SHIFT;
  if (lists<x86::INTEL_ORDER>(word)) facts |= FACT_UNREVERSED;
  if (lists<x86::DOUBLE_SHIFTS>(word)) facts |= FACT_COUNT_IN_CL;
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
  add_words<x86::REVERSED_X87>(table_words);
  add_words<STRING_PREFIXES>(table_words);
  add_words<x86::SHIFTS>(table_words);
  add_words<x86::INTEL_ORDER>(table_words);
  add_words<x86::DOUBLE_SHIFTS>(table_words);
  add_words<x86::SIGN_EXTENSIONS>(table_words);
  add_words<LINE_PREFIXES>(table_words);
  add_words<UNSIZED_MEMORY_WORDS>(table_words);
  for (const auto& row : x86::SIZE_LETTER_ROWS) table_words.insert(std::string(row.base));
  for (const auto& row : DEFAULT_MODE_SIZE_LETTER_ROWS) table_words.insert(std::string(row.base));
  for (std::string_view code : x86::CONDITION_CODES) table_words.insert("cmov" + std::string(code));
  std::set<std::string> words = table_words;
  for (const std::string& word : table_words) {
    for (char letter : std::string("bwlqstx")) words.insert(word + letter);
    words.insert(word.substr(0, word.size() - 1));
  }
  for (const char* other : {"", "a", "mov", "movl", "leal", "call", "jmp", "ret", ".long", "cmpxchg8b",
                            "fisttpllx", "verylongmnemonic", "MOVL", "%eax", "pcmpgtb", "punpcklbw",
                            "setb", "cmovl", "sub", "verw"}) {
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

// Words too long for a key get their size letter from the rows at run time.
TEST(MnemonicLookup, TellsTheSizeLetterOfEveryWord) {
  for (const std::string& word : words_to_look_up()) {
    SCOPED_TRACE(word);
    std::string base = base_of_spelling(word);
    size_letter_facts letter = size_letter_of_word(word, look_up_mnemonic(word));
    EXPECT_EQ(letter.sized, !base.empty());
    EXPECT_EQ(letter.names_register, !base.empty() && lists<UNSIZED_MEMORY_WORDS>(base));
  }
}

TEST(MnemonicLookup, GivesTheFactsOfAWordWithoutItsSizeLetter) {
  for (const std::string& word : words_to_look_up()) {
    if (base_of_spelling(word).empty()) continue;
    SCOPED_TRACE(word);
    std::string_view without_letter(word.data(), word.size() - 1);
    const mnemonic_entry& cut = facts_without_last_letter(look_up_mnemonic(word), without_letter);
    SCOPED_TRACE(without_letter);
    EXPECT_EQ(cut.facts, facts_in_tables(without_letter));
    // The same entry, rows and all.
    if (cut.facts != 0) {
      EXPECT_EQ(&cut, &look_up_mnemonic(without_letter));
    }
  }
}

TEST(MnemonicLookup, PointsAtTheRowsOfTheRenames) {
  for (const auto& row : FIRST_RENAMES) {
    EXPECT_EQ(look_up_mnemonic(row.att).first_rename, row_of<FIRST_RENAMES>(row.att)) << row.att;
  }
  for (const auto& row : SECOND_RENAMES) {
    EXPECT_EQ(look_up_mnemonic(row.att).second_rename, row_of<SECOND_RENAMES>(row.att)) << row.att;
  }
  for (const auto& row : x86::REVERSED_X87) {
    EXPECT_EQ(look_up_mnemonic(row.att).reversed_fpu, row_of<x86::REVERSED_X87>(row.att)) << row.att;
  }
}

TEST(MnemonicLookup, ReadsOnlyTheCharactersOfTheWord) {
  // The same letters in a longer buffer: only the view's length counts.
  const char buffer[] = "shlxyz";
  EXPECT_TRUE(look_up_mnemonic(std::string_view(buffer, 3)).has(FACT_SHIFT));
  EXPECT_FALSE(look_up_mnemonic(std::string_view(buffer, 4)).has(FACT_SHIFT));
  EXPECT_EQ(word_key(std::string_view(buffer, 3)), word_key("shl"));
}

}  // namespace
}  // namespace quorvex
