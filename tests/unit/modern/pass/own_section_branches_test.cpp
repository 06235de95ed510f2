// The mending copy of the text: only a PLT branch of a target's own section
// changes, whatever the blocks the text comes in.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lex/sink.hpp"
#include "modern/pass/own_section_branches.hpp"

namespace quorvex::modern {
namespace {

const std::vector<plain_branch_target> TARGETS = {{"f", ".text"}, {"g", ".text.g"}};

std::string mended(const std::string& text) {
  std::string out;
  sink to(out);
  copy_mending_branches(text, to, TARGETS, {});
  to.flush();
  return out;
}

TEST(ModernOwnSectionBranches, OnlyATargetsBranchInItsSectionChanges) {
  struct mend_case {
    std::string text;
    std::string mended;
  };
  const mend_case cases[] = {
      {"call f wrt ..plt\njmp g wrt ..plt\n", "call near f\njmp g wrt ..plt\n"},
      {"section .text.g progbits alloc exec nowrite align=1\nl: jmp g wrt ..plt\nsection .text\njne f wrt ..plt",
       "section .text.g progbits alloc exec nowrite align=1\nl: jmp near g\nsection .text\njne near f"},
      // Other names, and lines that only end like a branch.
      {"call ff wrt ..plt\ncall h wrt ..plt\nf wrt ..plt\n\n", "call ff wrt ..plt\ncall h wrt ..plt\nf wrt ..plt\n\n"},
      {"push f wrt ..plt\n; call f wrt ..plt\njecxz f wrt ..plt\n", "push f wrt ..plt\n; call f wrt ..plt\njecxz f wrt ..plt\n"},
      {"", ""},
  };
  for (const mend_case& c : cases) EXPECT_EQ(mended(c.text), c.mended) << c.text;
}

TEST(ModernOwnSectionBranches, LongLinesAndBlockEdgesPassAsTheyAre) {
  // A line longer than any branch, one that ends like a branch, and branches
  // on both sides of each edge of the 64 KiB blocks the file is read in.
  std::string text = "db " + std::string(5000, '1') + " call f wrt ..plt\n";
  std::string expected = text;
  while (text.size() < 3 * 65536) {
    text += "call f wrt ..plt\nmov eax, 1\n";
    expected += "call near f\nmov eax, 1\n";
  }
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
  std::rewind(file);
  std::string out;
  sink to(out);
  copy_mending_branches(file, "the text", to, TARGETS, {});
  to.flush();
  std::fclose(file);
  EXPECT_TRUE(out == expected) << "mended " << out.size() << " bytes into " << expected.size();
}

}  // namespace
}  // namespace quorvex::modern
