// The directives that stop the run or only speak (.err, .error, .abort,
// .warning, .fail), and the rows of directives the mode does not translate.
#include <string>

#include "modern/text/arguments.hpp"
#include "modern/directives/directive_handlers.hpp"
#include "modern/core/directive_context.hpp"

namespace quorvex::modern {

namespace {

// The directive's name as the statement spells it.
std::string directive_name(const directive_context& p) {
  std::string_view statement = p.statement();
  return std::string(statement.substr(0, statement.find_first_of(" \t")));
}

// gas's text for .error and .warning: the string, or its own words without one.
std::string message_text(const directive_context& p, std::string_view arguments) {
  if (arguments.empty()) return directive_name(p) + " directive invoked in source file";
  std::string_view text = next_argument(arguments);
  if (text.size() < 2 || text.front() != '"' || text.back() != '"' || !arguments.empty()) {
    throw statement_error{directive_name(p) + " argument must be a string"};
  }
  return std::string(unquoted(text));
}

// The words after the name in a refusal, by the row's reason.
constexpr std::string_view REFUSAL_WORDS[] = {
    "gas's other macro syntax, which the mode does not expand",
    "after a label on its line, where the mode does not read macros, repetitions and conditionals",
    "which makes what follows Intel syntax; the tool reads AT&T syntax only",
    "which makes what follows 16-bit code; the -f modes convert 32-bit code only",
    "16-bit code with 32-bit stack operations, which NASM has no spelling of",
    "a directive the mode does not translate",
};
static_assert(std::size(REFUSAL_WORDS) == not_translated + 1);

}  // namespace

void stop_directive(directive_context& p, std::string_view arguments, int kind) {
  switch (kind) {
    case stop_err: throw statement_error{".err encountered"};
    case stop_abort: throw statement_error{".abort detected"};
    default: throw statement_error{message_text(p, arguments)};
  }
}

void warning_directive(directive_context& p, std::string_view arguments, int) { p.warn(message_text(p, arguments)); }

void fail_directive(directive_context& p, std::string_view arguments, int) {
  std::optional<std::int64_t> value = plain_integer(arguments);
  if (!value) throw statement_error{"a .fail value that is not a plain number"};
  std::string what = ".fail " + std::to_string(*value) + " encountered";
  // gas: 500 and more is a warning, less an error.
  if (*value < 500) throw statement_error{what};
  p.warn(what);
}

void refused_directive(directive_context& p, std::string_view, int reason) {
  throw statement_error{"\"" + directive_name(p) + "\", " + std::string(REFUSAL_WORDS[reason])};
}

}  // namespace quorvex::modern
