// The directive that reads another file in place (.include) and the one
// that names the syntax being read (.att_syntax).
#include <string>

#include "modern/core/directive_context.hpp"
#include "modern/core/include_search.hpp"
#include "modern/directives/directive_handlers.hpp"
#include "modern/text/arguments.hpp"
#include "modern/text/gas_characters.hpp"

namespace quorvex::modern {

void include_source(directive_context& p, std::string_view arguments, int) {
  std::string_view rest = arguments;
  std::string name(take_file_name(rest, ".include"));
  refuse_text_after_arguments(rest, ".include");
  p.include_file(name);
}

void att_syntax(directive_context&, std::string_view arguments, int) {
  std::string_view choice = trimmed(arguments);
  if (choice.empty() || choice == "prefix") return;
  if (choice == "noprefix") throw statement_error{"\".att_syntax noprefix\", registers without '%', which the tool does not read"};
  throw statement_error{"\".att_syntax " + std::string(choice) + "\": gas takes prefix or noprefix only"};
}

}  // namespace quorvex::modern
