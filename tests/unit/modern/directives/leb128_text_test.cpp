// LEB128 numbers whose value NASM settles: the text for each value, through
// NASM, gives the fewest bytes, as for a number known when it is read; a
// value beyond the lengths written stops NASM.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "modern/directives/leb128_text.hpp"
#include "modern/text/leb128.hpp"

namespace quorvex::modern {
namespace {

struct assembled {
  bool ok = false;
  std::string bytes;
};

// nasm -f bin on the lines, with a label difference of `value` as the
// value, and the bounds the pass would know of it, if any.
assembled assemble(std::int64_t value, bool is_signed, const value_bounds* bounds = nullptr) {
  nasm_text text;
  append_leb128_text("(b-a)", is_signed, text, bounds);
  char dir_template[] = "/tmp/leb128_textXXXXXX";
  if (mkdtemp(dir_template) == nullptr) return {};
  std::string dir = dir_template;
  {
    std::ofstream source(dir + "/x.asm");
    source << "section .data\n" << text.view() << "a equ 0\nb equ " << value << '\n';
  }
  assembled result;
  result.ok = std::system(("cd " + dir + " && nasm -f bin -o x.bin x.asm 2>/dev/null").c_str()) == 0;
  std::ifstream binary(dir + "/x.bin", std::ios::binary);
  result.bytes.assign(std::istreambuf_iterator<char>(binary), std::istreambuf_iterator<char>());
  std::system(("rm -rf " + dir).c_str());
  return result;
}

std::string encoded(std::int64_t value, bool is_signed) {
  std::string bytes;
  for_each_leb128_byte(value, is_signed, [&bytes](std::uint8_t byte) { bytes += static_cast<char>(byte); });
  return bytes;
}

TEST(Leb128Text, EachValueTakesTheFewestBytesUpToTheLongestLength) {
  if (std::system("nasm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "no nasm";
  const std::vector<std::int64_t> unsigned_values = {0, 1, 127, 128, 16383, 16384, 2097151, 2097152, 268435455};
  for (std::int64_t value : unsigned_values) {
    assembled result = assemble(value, false);
    ASSERT_TRUE(result.ok) << value;
    EXPECT_EQ(result.bytes, encoded(value, false)) << value;
  }
  const std::vector<std::int64_t> signed_values = {0,     -1,    63,      64,      -64,      -65,     8191,
                                                   8192,  -8192, -8193,   1048575, -1048576, 134217727,
                                                   -134217728};
  for (std::int64_t value : signed_values) {
    assembled result = assemble(value, true);
    ASSERT_TRUE(result.ok) << value;
    EXPECT_EQ(result.bytes, encoded(value, true)) << value;
  }
}

// Where the pass's bounds leave one length, that length's line alone.
TEST(Leb128Text, BoundsOfOneLengthGiveThatLengthAlone) {
  if (std::system("nasm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "no nasm";
  struct bounded {
    std::int64_t value;
    bool is_signed;
    value_bounds bounds;
    bool one_line;
  };
  const bounded cases[] = {
      {200, false, {128, 16383}, true},   {127, false, {0, 127}, true},   {127, false, {100, 200}, false},
      {-5, true, {-64, 63}, true},        {-65, true, {-8192, -65}, true}, {70, true, {-70, 70}, false},
      {0, false, {-1, 0}, false},
  };
  for (const bounded& c : cases) {
    nasm_text text;
    append_leb128_text("(b-a)", c.is_signed, text, &c.bounds);
    EXPECT_EQ(text.view().find("times") == std::string_view::npos, c.one_line) << c.value << "\n" << text.view();
    assembled result = assemble(c.value, c.is_signed, &c.bounds);
    ASSERT_TRUE(result.ok) << c.value;
    EXPECT_EQ(result.bytes, encoded(c.value, c.is_signed)) << c.value;
  }
}

TEST(Leb128Text, AValueBeyondTheLongestLengthIsNasmsError) {
  if (std::system("nasm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "no nasm";
  EXPECT_FALSE(assemble(268435456, false).ok);
  EXPECT_FALSE(assemble(-1, false).ok);
  EXPECT_FALSE(assemble(134217728, true).ok);
  EXPECT_FALSE(assemble(-134217729, true).ok);
}

}  // namespace
}  // namespace quorvex::modern
