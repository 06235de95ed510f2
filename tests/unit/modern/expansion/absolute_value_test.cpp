#include "modern/expansion/absolute_value.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace quorvex::modern {
namespace {

struct value_case {
  std::string text;
  std::optional<std::int64_t> value;
};

// The edges of gas's 64-bit arithmetic and what has no value where a
// condition is read; the precedences are held against gas in
// tests/modern_objects/cases/conditionals.s.
TEST(AbsoluteValue, EdgesHaveGasValuesOrNone) {
  absolute_names names{{"four", 4}};
  const value_case cases[] = {
      {"four * 2", 8},
      {"0x10 + 010 + 0b11 + 'A", 16 + 8 + 3 + 65},
      {"(-9223372036854775807-1) / -1", INT64_MIN},
      {"(-9223372036854775807-1) % -1", 0},
      {"1 << 64", 0},
      {"-1 >> 70", 0},
      {"!0 + !7", 1},
      {"1 / 0", std::nullopt},
      {"1 % (four - 4)", std::nullopt},
      {"undefined + 1", std::nullopt},
      {".", std::nullopt},
      {"1b", std::nullopt},
      {"0x", std::nullopt},
      {"09", std::nullopt},
      {"(1", std::nullopt},
      {"1 2", std::nullopt},
      {"", std::nullopt},
      // Deep nesting ends without exhausting the stack.
      {std::string(100000, '(') + "1" + std::string(100000, ')'), std::nullopt},
      {std::string(100000, '-') + "1", std::nullopt},
  };
  for (const value_case& c : cases) EXPECT_EQ(absolute_value(c.text, names), c.value) << c.text.substr(0, 40);
}

}  // namespace
}  // namespace quorvex::modern
