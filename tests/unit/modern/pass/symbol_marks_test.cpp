// The symbol marks of the text: each becomes the words of its symbol's
// choice on the copy, whatever the blocks the text comes in.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "lex/sink.hpp"
#include "modern/pass/own_section_branches.hpp"
#include "modern/pass/symbol_marks.hpp"

namespace quorvex::modern {
namespace {

// Entry 0 is reached through the symbol, entry 1 became a common, entry 2 neither.
const std::vector<std::uint8_t> CHOICES = {THROUGH_SYMBOL, COMMON_COPY, 0};

std::string marked(symbol_mark kind, std::uint32_t entry) {
  nasm_text out;
  append_symbol_mark(out, kind, entry);
  return std::string(out.view());
}

std::string copied(const std::string& text) {
  std::string out;
  sink to(out);
  copy_mending_branches(text, to, {}, {}, CHOICES);
  to.flush();
  return out;
}

TEST(ModernSymbolMarks, EachMarkBecomesTheWordsOfItsSymbolsChoice) {
  using enum symbol_mark;
  EXPECT_EQ(copied("dd f" + marked(absolute, 0) + ", g" + marked(absolute, 2) + "\n"), "dd f wrt ..sym, g\n");
  EXPECT_EQ(copied(marked(lea_mnemonic, 0) + " eax, [ebx+f" + marked(gotoff_suffix, 0) + "]\n"),
            "mov eax, [ebx+f wrt ..got]\n");
  EXPECT_EQ(copied(marked(lea_mnemonic, 2) + " eax, [ebx+h" + marked(gotoff_suffix, 2) + "]\n"),
            "lea eax, [ebx+h wrt ..gotoff]\n");
  EXPECT_EQ(copied("n" + marked(label, 1) + ": resb 4\nf" + marked(label, 0) + ":\n"), "n??copy: resb 4\nf:\n");
}

TEST(ModernSymbolMarks, AMarkAcrossABlockEdgeIsReplacedWhole) {
  std::string mark = marked(symbol_mark::absolute, 0);
  std::string text, expected;
  // Marks at every place around the edges of the 64 KiB blocks the file is read in.
  while (text.size() < 2 * 65536 + 64) {
    text += "dd f" + mark + "\n";
    expected += "dd f wrt ..sym\n";
  }
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
  std::rewind(file);
  std::string out;
  sink to(out);
  copy_mending_branches(file, "the text", to, {}, {}, CHOICES);
  to.flush();
  std::fclose(file);
  EXPECT_TRUE(out == expected) << "copied " << out.size() << " bytes into " << expected.size();
}

}  // namespace
}  // namespace quorvex::modern
