// The listing scan, the extern list and the jump repair, over text in memory.
//
// NASM 2.16 with -s prints its messages on standard output, one per line, e.g.
// for a file that calls an undeclared _printf:
//   qvxtmpfl.asm:2: error: symbol `_printf' not defined
// so the name follows the word "symbol", quoted with a grave accent and an
// apostrophe.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/settings.hpp"
#include "externs/externs.hpp"
#include "externs/jump_repair.hpp"
#include "support/capture.hpp"

namespace quorvex {
namespace {

using testing::captured_streams;

// What one scan wrote to its sink, next to the summary it returned.
struct scan_outcome {
  std::string declarations;
  listing_summary summary;
};

// Scans one listing in the given dialect. The sink writes into outcome.declarations, so the inner
// block ends it before outcome is returned. The extern list is global and is not reset here, which
// lets a test look at what one scan leaves for the next.
scan_outcome scan(const std::string& listing_text, int tasm = 0) {
  captured_streams streams(tasm, 0);
  source listing(listing_text.data(), listing_text.size());
  scan_outcome outcome;
  {
    sink out(outcome.declarations);
    outcome.summary = scan_listing(listing, out);
  }
  return outcome;
}

// The extern list and its capacity outlive a scan, so each test starts from a reset list and
// leaves one behind. The capacity checks depend on that.
class ListingScan : public ::testing::Test {
 protected:
  void SetUp() override { reset_externs(); }
  void TearDown() override { reset_externs(); }
};

// One listing with the declarations and flags it must give. The declared count is not listed,
// since it follows from declarations.
struct scan_case {
  std::string listing;
  int tasm;
  std::string declarations;
  int another_pass;
  int short_jump;
};

// Names come out in the order of their first report: b, a, b, c gives b, a, c. In the default
// dialect a name needs both quotes, while with tasm set the quotes stay part of the name. A quoted
// name still counts as a word for the signals, so `Too' asks for another pass and `short' followed
// by jump sets short_jump. The two words may be on different lines, but "short short jump" does
// not match.
TEST_F(ListingScan, DeclaresReportedNamesAndReadsTheSignals) {
  const std::string long_name(300, 'n');
  const scan_case cases[] = {
      {"", 0, "", 0, 0},
      {"qvxtmpfl.asm:2: error: symbol `_printf' not defined\n", 0, "extern _printf\n", 0, 0},
      {"symbol `b'\nsymbol `a'\nsymbol `b'\nsymbols `a' symbol: `c'", 0, "extern b\nextern a\nextern c\n", 0, 0},
      {"symbol foo'", 0, "", 0, 0},
      {"symbol `foo", 0, "", 0, 0},
      {"symbol ` symbol '", 0, "", 0, 0},
      {"symbol `'", 0, "", 0, 0},
      {"Symbol `foo'", 0, "", 0, 0},
      {"**Error** qvxtmpfl.asm(3) Undefined symbol: FOO\n", 1, "extrn FOO:near\n", 0, 0},
      {"symbol: FOO symbol: FOO symbol: `x'", 1, "extrn FOO:near\nextrn `x':near\n", 0, 0},
      {"**Error** qvxtmpfl.asm(3) Undefined symbol: FOO\n", 0, "", 0, 0},
      {"symbol", 1, "", 0, 0},
      {"symbol\n\n", 0, "", 0, 0},
      {"Too many errors", 0, "", 1, 0},
      {"Too: too TOO Tooo", 0, "", 0, 0},
      {"symbol `Too'", 0, "extern Too\n", 1, 0},
      {"symbol Too", 0, "", 0, 0},
      {"symbol: Too", 1, "extrn Too:near\n", 1, 0},
      {"x.asm:9: error: short\njump out of range", 0, "", 0, 1},
      {"short, jump Short jump short jumps", 0, "", 0, 0},
      {"short short jump", 0, "", 0, 0},
      {"symbol `short' jump", 0, "extern short\n", 0, 1},
      {"symbol `" + long_name + "' not defined", 0, "extern " + long_name + "\n", 0, 0},
      {"symbol" + long_name + " `n'", 0, "extern n\n", 0, 0},
      // Words are read whole: the tail of a long word is no word of its own.
      {std::string(79, 'x') + "Too " + std::string(79, 'x') + "symbol `x'", 0, "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listing.substr(0, 120));
    scan_outcome outcome = scan(c.listing, c.tasm);
    EXPECT_EQ(outcome.declarations, c.declarations);
    EXPECT_EQ(outcome.summary.another_pass, c.another_pass);
    EXPECT_EQ(outcome.summary.short_jump, c.short_jump);
    // Each declaration is one line, so the newlines give the expected count: "extern b\nextern
    // a\nextern c\n" means 3.
    EXPECT_EQ(outcome.summary.declared, static_cast<int>(std::count(c.declarations.begin(), c.declarations.end(), '\n')));
    // SetUp runs once for the whole table, so the cases are independent only if every scan leaves
    // the list empty.
    EXPECT_EQ(extern_count, 0);
  }
}

// Whole rounds are repeated, not single names: (2, 2) reports name0, name1, name0, name1. A repeat
// therefore arrives only after all names of the first round are in the list.
std::string listing_of_names(int count, int reports_each) {
  std::string listing;
  for (int round = 0; round < reports_each; ++round) {
    for (int i = 0; i < count; ++i) listing += "x.asm:1: error: symbol `name" + std::to_string(i) + "' not defined\n";
  }
  return listing;
}

TEST_F(ListingScan, ListGrowsOneEntryBeforeItIsFull) {
  // One name below the limit: 1999 entries still fit a capacity of 2000, and the 2000th name in
  // the next scan raises it to 3000.
  scan(listing_of_names(1999, 1));
  EXPECT_EQ(extern_capacity, 2000);

  // The second round looks up every name after the list has grown, so an entry lost in the growth
  // would be declared twice and fail the insert below.
  scan_outcome outcome = scan(listing_of_names(2000, 2));
  EXPECT_EQ(extern_capacity, 3000);
  EXPECT_EQ(outcome.summary.declared, 2000);
  std::istringstream lines(outcome.declarations);
  std::set<std::string> seen;
  for (std::string line; std::getline(lines, line);) EXPECT_TRUE(seen.insert(line).second) << line;
  EXPECT_EQ(seen.size(), 2000u);
  EXPECT_EQ(seen.count("extern name1999"), 1u);

  // The capacity is kept for the next pass, which starts with an empty list.
  scan_outcome next = scan(listing_of_names(3, 1));
  EXPECT_EQ(extern_capacity, 3000);
  EXPECT_EQ(next.declarations, "extern name0\nextern name1\nextern name2\n");
  // name0 was declared by the scan just above, yet is unknown now: the list is emptied when a scan
  // ends, while its capacity stays.
  EXPECT_EQ(is_declared_extern("name0"), 0);
}

TEST_F(ListingScan, ManyNamesAreEachDeclaredOnce) {
  // Every name twice; the lookup is a hash, so a hundred thousand take no time.
  scan_outcome outcome = scan(listing_of_names(100000, 2));
  EXPECT_EQ(outcome.summary.declared, 100000);
  EXPECT_EQ(std::count(outcome.declarations.begin(), outcome.declarations.end(), '\n'), 100000);
  // The first and last lines pin the order at both ends, and the count above rules out repeats.
  EXPECT_TRUE(outcome.declarations.starts_with("extern name0\nextern name1\n"));
  EXPECT_TRUE(outcome.declarations.ends_with("extern name99999\n"));
}

TEST_F(ListingScan, ANameEndsAtItsFirstNulAsBefore) {
  // The names compare as C strings: "a" then "a\0b" declares only "a".
  constexpr char text[] = "symbol `a' symbol `a\0b' symbol `b'";
  // The explicit length keeps the NUL inside the text and leaves out only the literal's
  // terminator. Built from the pointer alone, the string would stop after the second `a.
  std::string listing(text, sizeof text - 1);
  scan_outcome outcome = scan(listing);
  EXPECT_EQ(outcome.declarations, "extern a\nextern b\n");
}

// Collects every report by calling until NO_REPORT; the source keeps its position, so each call
// goes on where the last one stopped. Both 0 and LONG_MAX can be real results, so neither may
// serve as the end mark.
std::vector<long> reports_in(const std::string& listing_text) {
  source listing(listing_text.data(), listing_text.size());
  std::vector<long> lines;
  for (long line = next_short_jump_line(listing); line != NO_REPORT; line = next_short_jump_line(listing)) {
    lines.push_back(line);
  }
  return lines;
}

// The phrase must be exactly "short jump" within one line, though it may be the tail of a longer
// word, as in "sshort jump". The number follows the line's first colon, even when that colon comes
// after the phrase. Blanks and one plus sign are skipped, so "\t+8" gives 8; " -7", "+-3" and a
// missing number give 0, and a number too large for long gives LONG_MAX.
TEST(ShortJumpReports, GiveTheNumberAfterTheFirstColon) {
  struct report_case {
    std::string listing;
    std::vector<long> lines;
  };
  const std::string junk(500, 'a');
  const report_case cases[] = {
      {"", {}},
      {"qvxtmpfl.asm:12: error: short jump is out of range\n", {12}},
      {"x.asm:3: error: symbol `a' not defined\nx.asm:7: short jump\nx.asm:9: short jump", {7, 9}},
      {"no colon short jump 5\nx:4 short jump\n", {4}},
      {"x: y short jump\nx: -7 short jump\nx:\t+8: short jump\nx:+-3 short jump\n", {0, 0, 8, 0}},
      {"x:5 shortjump\nx:5 short  jump\nx:5 Short jump\nx:6 sshort jump\n", {6}},
      {junk + " short jump :9\n", {9}},
      {"x:" + junk + "\nx:11 " + junk + "short jump\n", {11}},
      {"x:99999999999999999999999 short jump\n", {LONG_MAX}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listing.substr(0, 80));
    EXPECT_EQ(reports_in(c.listing), c.lines);
  }
}

// One work file and the line numbers reported for it. The numbers count from 1 in the work file as
// it was read, including a header that is then dropped.
struct repair_case {
  std::string name;
  std::string work;
  bool drop_header;
  std::vector<long> reports;  // empty: the listing had no short-jump flag
  std::string output;
  int repaired;
};

std::string report_listing(const std::vector<long>& lines) {
  std::string listing;
  for (long line : lines) listing += "qvxtmpfl.asm:" + std::to_string(line) + ": error: short jump is out of range\n";
  return listing;
}

// " near " goes right after the mnemonic and the rest of the line is kept, so "jne \tL5" becomes
// "jne near  \tL5" with two spaces. Only a line that begins with j is changed, and jmp never is.
// Reports are taken in order against a copy that moves forward: of 2, 2, 1, 0, 3, 4 the second 2,
// the 1 and the 0 are dropped, which leaves three repairs.
TEST(JumpRepair, InsertsNearIntoReportedConditionalJumps) {
  const std::string header = "h1\nh2\nh3\nh4\nh5\nh6\nh7\nh8\nh9\nh10\n\n";
  const std::string long_line(5000, 'L');
  const repair_case cases[] = {
      {"copied unchanged", "a\n\nb c\nlast", false, {}, "a\n\nb c\nlast", 0},
      {"conditional jump", "jne \tL5\n", false, {1}, "jne near  \tL5\n", 1},
      {"jmp stays", "jmp \tL5\njmp L6\n", false, {1, 2}, "jmp \tL5\njmp L6\n", 0},
      {"not a jump at the start",
       " jne L1\n\tjne L2\nL3: jne L3\nmov eax, 1\n",
       false,
       {1, 2, 3, 4},
       " jne L1\n\tjne L2\nL3: jne L3\nmov eax, 1\n",
       0},
      {"short mnemonics", "j\njecxz L\njl\tM", false, {1, 2, 3}, "j near \njecxz near  L\njl near \tM", 3},
      {"only reported lines", "je A\nje B\nje C\n", false, {2}, "je A\nje near  B\nje C\n", 1},
      {"long line is one line", long_line + "\njne X\n", false, {2}, long_line + "\njne near  X\n", 1},
      {"stale and repeated reports are dropped",
       "jne A\njne B\njne C\njne D\n",
       false,
       {2, 2, 1, 0, 3, 4},
       "jne A\njne near  B\njne near  C\njne near  D\n",
       3},
      {"later pass drops the old header", header + "extern x\n\njne A\n", true, {14}, "extern x\n\njne near  A\n", 1},
      {"short old header", "only\nthree\nlines\n", true, {}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string listing_text = report_listing(c.reports);
    source listing(listing_text.data(), listing_text.size());
    source work(c.work.data(), c.work.size());
    std::string output;
    int repaired;
    {
      sink out(output);
      // The sink ends with this block, before output is compared. A null listing stands for a run
      // without the short-jump flag and makes this a plain copy, apart from the header.
      repaired = copy_with_repair(work, out, c.drop_header, c.reports.empty() ? nullptr : &listing);
    }
    EXPECT_EQ(output, c.output);
    EXPECT_EQ(repaired, c.repaired);
  }
}

}  // namespace
}  // namespace quorvex
