// A gas macro as .macro defines it: its parameters and the statements of its
// body, and the text of one call, with gas's substitution of "\NAME", "\@"
// and "\()".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::modern {

struct macro_parameter {
  std::string name;
  std::string default_value;
  bool required = false;  // NAME:req
  bool vararg = false;    // NAME:vararg, the last: the rest of the call's text
};

struct macro_definition {
  std::string name;  // in lower case: gas's macro names ignore case
  std::vector<macro_parameter> parameters;
  std::vector<std::string> body;  // its statements, as the reader gave them
};

// The name and parameters of ".macro NAME P1, P2=DEFAULT, P3:req, REST:vararg"
// (blanks separate as commas do). Throws statement_error for a header gas refuses.
macro_definition read_macro_header(std::string_view arguments);

// The values of a call's arguments, one per parameter: positional ones in
// order, NAME=VALUE by name, a quoted one without its quotes, an empty or
// missing one its default. Throws statement_error for a missing required
// value or an argument too many.
std::vector<std::string> bind_arguments(const macro_definition& macro, std::string_view arguments);

// The values of a list (.irp's): separated by commas or blanks, a quoted one
// without its quotes.
std::vector<std::string> split_list(std::string_view text);

// The names to put in for "\NAME" in a body statement, and their values.
struct substitution {
  std::vector<std::string_view> names;
  std::vector<std::string_view> values;
  long number = -1;  // "\@": gas's count of the macros executed before; -1 leaves it
};

// Appends the statement with each "\NAME" of a name in what replaced by its
// value, "\@" by the number and "\()" by nothing; throws statement_error once
// out grows past max_size.
void substitute(std::string_view statement, const substitution& what, std::string& out, std::size_t max_size);

}  // namespace quorvex::modern
