#include "modern/expansion/macro_definition.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modern/text/statement_error.hpp"

namespace quorvex::modern {
namespace {

// What a call's text gives each parameter: by position and by name,
// defaults for what is missing or empty, quotes taken off, the rest for a
// vararg.
TEST(MacroDefinition, ArgumentsBindAsGasBindsThem) {
  macro_definition m = read_macro_header("Pair a, b=7 r:vararg");
  EXPECT_EQ(m.name, "pair");
  ASSERT_EQ(m.parameters.size(), 3u);
  EXPECT_EQ(bind_arguments(m, "1, 2, 3, 4 "), (std::vector<std::string>{"1", "2", "3, 4"}));
  EXPECT_EQ(bind_arguments(m, "1,"), (std::vector<std::string>{"1", "7", ""}));
  EXPECT_EQ(bind_arguments(m, "b=2 a=\"x y\""), (std::vector<std::string>{"x y", "2", ""}));
  EXPECT_EQ(bind_arguments(m, ""), (std::vector<std::string>{"", "7", ""}));
  macro_definition one = read_macro_header("one x:req");
  EXPECT_THROW(bind_arguments(one, ""), statement_error);
  EXPECT_THROW(bind_arguments(one, "1 2"), statement_error);
}

// "\NAME" of a parameter, "\@" and "\()" are replaced; every other backslash
// stays, a last one too.
TEST(MacroDefinition, SubstitutionReplacesOnlyParameters) {
  substitution what;
  what.names = {"a", "ab"};
  what.values = {"1", "2"};
  what.number = 5;
  std::string out;
  substitute("l\\@: .byte \\a, \\ab, \\a\\()b, \\x, \"\\n\" \\", what, out, 1000);
  EXPECT_EQ(out, "l5: .byte 1, 2, 1b, \\x, \"\\n\" \\");
  out.clear();
  EXPECT_THROW(substitute("\\ab\\ab\\ab", what, out, 2), statement_error);
}

}  // namespace
}  // namespace quorvex::modern
