// The default mode is frozen: these two fixtures hold what it does today, so
// that a change of the tables it reads shows as a difference here first.
//  - guards/default_mnemonics.txt: every spelling its mnemonic lookup knows,
//    with every fact the lookup returns, one line each, sorted;
//  - guards/default_pass/: the pass over the examples and the default-mode
//    fuzz seeds, in both dialects.
// With QUORVEX_WRITE_GUARDS=1 in the environment the tests write the fixtures
// instead of comparing; that is for a deliberate change of the default mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "modern/instruction/mnemonic_tables.hpp"
#include "support/capture.hpp"
#include "support/source_files.hpp"
#include "translate/instruction_tables.hpp"
#include "translate/mnemonic_lookup.hpp"
#include "x86/mnemonic_rows.hpp"
#include "x86/size_letters.hpp"

namespace quorvex {
namespace {

namespace fs = std::filesystem;
using quorvex::testing::read_file;

const fs::path ROOT = QUORVEX_SOURCE_DIR;
const fs::path GUARDS = ROOT / "tests" / "guards";

bool writing_guards() {
  const char* value = std::getenv("QUORVEX_WRITE_GUARDS");
  return value != nullptr && std::string_view(value) == "1";
}

void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

// Compares text with the fixture at path, or writes it there.
void hold_against_fixture(const fs::path& path, const std::string& text) {
  if (writing_guards()) {
    write_file(path, text);
    return;
  }
  ASSERT_TRUE(fs::exists(path)) << path << " is missing; QUORVEX_WRITE_GUARDS=1 writes it";
  EXPECT_EQ(read_file(path), text) << path;
}

// --- the mnemonic lookup --------------------------------------------------

// A table word back from its key: the key holds the word's characters in
// order with no NUL, so it is the word for one to eight characters.
std::string word_of_key(std::uint64_t key) {
  std::string word;
  for (std::size_t i = 0; i < MAX_KEYED_WORD && (key >> (8 * i)) != 0; ++i) {
    word += static_cast<char>((key >> (8 * i)) & 0xFF);
  }
  return word;
}

// Every word that could stand in a table of either mode: the lookup's own
// words, and every base of the x86 rows and both modes' tables with every
// letter gas writes after one. The lines keep only what the lookup knows.
std::set<std::string> candidate_words() {
  std::set<std::string> bases;
  std::set<std::string> words;
  for (const mnemonic_entry& slot : MNEMONIC_SLOTS) {
    if (slot.key != 0) words.insert(word_of_key(slot.key));
  }
  for (const auto& row : x86::SIZE_LETTER_ROWS) bases.insert(std::string(row.base));
  for (const auto& row : DEFAULT_MODE_SIZE_LETTER_ROWS) bases.insert(std::string(row.base));
  for (std::string_view code : x86::CONDITION_CODES) {
    bases.insert("cmov" + std::string(code));
    bases.insert("j" + std::string(code));
    bases.insert("set" + std::string(code));
  }
  for (const auto& row : FIRST_RENAMES) bases.insert(std::string(row.att));
  for (const auto& row : SECOND_RENAMES) bases.insert(std::string(row.att));
  for (const auto& row : x86::REVERSED_X87) bases.insert(std::string(row.att));
  for (const auto& row : x86::SIGN_EXTENSIONS) bases.insert(std::string(row.att));
  for (const auto& row : x86::INTEL_ORDER) bases.insert(std::string(row.att));
  for (const auto& row : STRING_INSTRUCTIONS) bases.insert(std::string(row.att));
  for (std::string_view word : UNSIZED_MEMORY_WORDS) bases.insert(std::string(word));
  for (std::string_view word : LINE_PREFIXES) bases.insert(std::string(word));
  for (const auto& row : modern::WORD_RENAMES) bases.insert(std::string(row.att));
  for (const auto& row : modern::PREFIXES) bases.insert(std::string(row.att));
  for (const auto& row : modern::LETTERED_RENAMES) bases.insert(std::string(row.att));
  for (const auto& row : modern::EXTENDING_MOVES) bases.insert(std::string(row.att));
  for (std::string_view word : modern::DIRECT_BRANCHES) bases.insert(std::string(word));
  for (std::string_view word : modern::UNSIZED_MEMORY) bases.insert(std::string(word));
  for (const char* extra : {"movabs", "cltq", "cqto", "jrcxz", "movslq", "movsbq", "movzbq", "movzwq", "movswq"}) {
    bases.insert(extra);
  }
  for (const std::string& base : bases) {
    for (const char* letter : {"", "b", "w", "l", "q", "s", "t", "x", "y", "z", "ll"}) words.insert(base + letter);
  }
  return words;
}

std::string facts_text(std::uint16_t facts) {
  static constexpr std::pair<mnemonic_fact, const char*> NAMES[] = {
      {FACT_FIRST_RENAME, "first-rename"}, {FACT_SECOND_RENAME, "second-rename"},
      {FACT_REVERSED_FPU, "reversed-fpu"}, {FACT_STRING_PREFIX, "string-prefix"},
      {FACT_SIZE_LETTER, "size-letter"},   {FACT_SHIFT, "shift"},
      {FACT_UNREVERSED, "unreversed"},     {FACT_COUNT_IN_CL, "count-in-cl"},
      {FACT_UNSIZED_MEMORY, "unsized-memory"}, {FACT_LINE_PREFIX, "line-prefix"},
  };
  std::string text;
  for (const auto& [fact, name] : NAMES) {
    if ((facts & fact) == 0) continue;
    if (!text.empty()) text += ',';
    text += name;
  }
  return text.empty() ? "-" : text;
}

std::string letters_text(const char (&letters)[3]) {
  std::string text;
  for (char letter : letters) text += letter == NO_SIZE_LETTER ? '-' : letter;
  return text;
}

// One line for word, or an empty text when the lookup knows nothing of it.
std::string mnemonic_line(const std::string& word) {
  const mnemonic_entry& entry = look_up_mnemonic(word);
  size_letter_facts letter = size_letter_of_word(word, entry);
  const mnemonic_rename* string_row = find_row<STRING_INSTRUCTIONS>(word);
  if (entry.facts == 0 && !letter.sized && string_row == nullptr) return {};
  std::string line = word + " facts=" + facts_text(entry.facts);
  if (entry.has(FACT_FIRST_RENAME)) line += " first=" + std::string(FIRST_RENAMES[entry.first_rename].intel);
  if (entry.has(FACT_SECOND_RENAME)) {
    const sized_rename& row = SECOND_RENAMES[entry.second_rename];
    line += " second=\"" + std::string(row.intel) + "\":" + letters_text(row.size_letters);
  }
  if (entry.has(FACT_REVERSED_FPU)) {
    const x86::reversed_x87_row& row = x86::REVERSED_X87[entry.reversed_fpu];
    line += " reversed=" + std::string(row.intel) + (row.pops ? ":always" : "");
  }
  if (letter.sized) {
    std::string without = word.substr(0, word.size() - 1);
    const mnemonic_entry& cut = facts_without_last_letter(entry, without);
    line += " sized";
    if (letter.names_register) line += ",names-register";
    line += " cut=" + without + ":" + facts_text(cut.facts);
  }
  if (string_row != nullptr) line += " string=" + std::string(string_row->intel);
  x86::sized_mnemonic split = x86::split_size_letter(word, x86::I386);
  if (split.size != 0) line += " split=" + std::string(split.base) + ":" + std::to_string(split.size);
  return line + "\n";
}

TEST(DefaultModeGuard, MnemonicTableStaysAsItIs) {
  std::string dump;
  for (const std::string& word : candidate_words()) dump += mnemonic_line(word);
  hold_against_fixture(GUARDS / "default_mnemonics.txt", dump);
}

// --- the pass ---------------------------------------------------------------

struct guarded_input {
  std::string name;  // the fixture's name
  std::string text;
};

std::vector<guarded_input> default_mode_inputs() {
  std::vector<guarded_input> inputs;
  std::vector<fs::path> examples;
  for (const auto& entry : fs::directory_iterator(ROOT / "examples")) {
    if (entry.path().extension() == ".s") examples.push_back(entry.path());
  }
  std::vector<fs::path> seeds;
  for (const auto& entry : fs::directory_iterator(ROOT / "fuzz" / "corpus" / "convert")) seeds.push_back(entry.path());
  std::sort(examples.begin(), examples.end());
  std::sort(seeds.begin(), seeds.end());
  for (const fs::path& path : examples) inputs.push_back({"example-" + path.stem().string(), read_file(path)});
  for (const fs::path& path : seeds) {
    std::string bytes = read_file(path);
    if (bytes.empty() || fuzzing::mode_from(static_cast<std::uint8_t>(bytes[0])).format != nullptr) continue;
    inputs.push_back({"seed-" + path.filename().string(), bytes.substr(1)});
  }
  return inputs;
}

// The output, then what reached each stream and the status, each after a
// line of its own that no output line spells.
std::string pass_record(const testing::conversion& run) {
  return run.output + "\n@@@@ messages\n" + run.messages + "\n@@@@ console\n" + run.console +
         "\n@@@@ status " + std::to_string(run.fatal_status) + "\n";
}

TEST(DefaultModeGuard, PassOutputStaysAsItIs) {
  std::vector<guarded_input> inputs = default_mode_inputs();
  ASSERT_GT(inputs.size(), 2u);
  for (const guarded_input& input : inputs) {
    SCOPED_TRACE(input.name);
    hold_against_fixture(GUARDS / "default_pass" / (input.name + ".nasm"), pass_record(testing::convert_text(input.text, 0)));
    hold_against_fixture(GUARDS / "default_pass" / (input.name + ".tasm"), pass_record(testing::convert_text(input.text, 1)));
  }
}

}  // namespace
}  // namespace quorvex
