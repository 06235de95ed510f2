// The modern pass run in-process on a gas text, its parts split for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modern/pass/convert_file.hpp"
#include "modern/core/object_format.hpp"

namespace quorvex::testing {

struct modern_conversion {
  std::string prologue;  // above the "%line 0+1" line: the macros and the sections every object has
  std::string text;      // the input's lines
  std::vector<std::string> declarations;
  std::vector<modern::dropped_lines> dropped;
  std::string messages;
  int fatal_status = 0;
};

// Converts gas (read as x.s) for format; a fatal condition is printed into
// messages and its status kept.
modern_conversion convert_modern(std::string_view gas, const modern::object_format& format);

}  // namespace quorvex::testing
