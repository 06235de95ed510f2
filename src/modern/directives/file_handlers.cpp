// The directives that read another file (.include, .incbin) and the one that
// names the syntax being read (.att_syntax).
#include <string>

#include "base/scratch_link.hpp"
#include "modern/core/directive_context.hpp"
#include "modern/core/include_search.hpp"
#include "modern/directives/directive_handlers.hpp"
#include "modern/text/arguments.hpp"
#include "modern/text/gas_characters.hpp"

namespace quorvex::modern {

namespace {

void refuse_text_after(std::string_view rest, std::string_view directive) {
  if (!trimmed(rest).empty()) throw statement_error{"text after the file name of \"" + std::string(directive) + '"'};
}

// A path in one of NASM's strings: double quotes take it as it stands,
// backquotes (where '\' escapes) one with a double quote.
void append_path_string(std::string_view path, nasm_text& out) {
  if (path.find('"') == std::string_view::npos) {
    out += '"';
    out += path;
    out += '"';
    return;
  }
  out += '`';
  for (char c : path) {
    if (c == '`' || c == '\\') out += '\\';
    out += c;
  }
  out += '`';
}

}  // namespace

void include_source(directive_context& p, std::string_view arguments, int) {
  std::string_view rest = arguments;
  std::string name(take_file_name(rest, ".include"));
  refuse_text_after(rest, ".include");
  p.include_file(name);
}

void include_binary(directive_context& p, std::string_view arguments, int) {
  std::string_view rest = arguments;
  std::string_view name = take_file_name(rest, ".incbin");
  rest = without_leading_blanks(rest);
  std::int64_t skip = 0;
  std::int64_t count = 0;
  if (rest.starts_with(',')) {
    rest.remove_prefix(1);
    std::string_view skip_text = next_argument(rest);
    skip = p.absolute_value(skip_text, "a .incbin skip");
    if (!rest.empty()) {
      std::string_view count_text = next_argument(rest);
      count = p.absolute_value(count_text, "a .incbin count");
      if (count == 0) p.warn(".incbin count zero, ignoring `" + std::string(name) + "'");
    }
    refuse_text_after(rest, ".incbin");
  } else {
    refuse_text_after(rest, ".incbin");
  }
  found_file found = find_file(name, p.include_directories());
  // gas's own test and words: a zero count takes the rest of the file.
  if (count == 0) count = found.size - skip;
  if (skip < 0 || count < 0 || skip > found.size || count > found.size - skip) {
    throw statement_error{"skip (" + std::to_string(skip) + ") or count (" + std::to_string(count) +
                          ") invalid for file size (" + std::to_string(found.size) + ")"};
  }
  nasm_text& out = p.out();
  out += "incbin ";
  // Absolute: NASM runs elsewhere (the check with -o in a scratch directory,
  // the user from wherever the output goes).
  append_path_string(absolute_name(found.name), out);
  out += ',';
  out += std::to_string(skip);
  out += ',';
  out += std::to_string(count);
  out += '\n';
  p.add_data_bytes(count);
}

void att_syntax(directive_context&, std::string_view arguments, int) {
  std::string_view choice = trimmed(arguments);
  if (choice.empty() || choice == "prefix") return;
  if (choice == "noprefix") throw statement_error{"\".att_syntax noprefix\", registers without '%', which the tool does not read"};
  throw statement_error{"\".att_syntax " + std::string(choice) + "\": gas takes prefix or noprefix only"};
}

}  // namespace quorvex::modern
