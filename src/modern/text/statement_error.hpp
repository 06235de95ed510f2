// The one way a statement says it cannot be written correctly.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace quorvex::modern {

// A statement that cannot be written so that it means what it meant: the pass
// ends the run with status 255 and a FATAL message naming the input line and
// this reason. Never thrown for text that is merely unknown.
struct statement_error {
  std::string reason;
};

// Throws the statement_error "WHAT in "TEXT"".
[[noreturn]] inline void refuse(std::string_view what, std::string_view text) {
  std::string reason(what);
  reason += " in \"";
  reason += text;
  reason += '"';
  throw statement_error{std::move(reason)};
}

}  // namespace quorvex::modern
