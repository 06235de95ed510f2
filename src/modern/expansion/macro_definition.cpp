/*
 * Reads a macro's header into a definition, binds a call's text to its parameters, splits a list
 * into values and writes body statements with values put in. The readers share one scheme: helpers
 * move an index past a name, an argument or a separator, and the loops run until it reaches the
 * end of the text. bind_arguments relies on what read_macro_header enforces, unique parameter
 * names and a vararg one only in last place. Its values come back in parameter order, so they can
 * pair by index with the names of a substitution. Refused text ends in a thrown statement_error,
 * and no state is kept between calls.
 */
#include "modern/expansion/macro_definition.hpp"

#include <algorithm>
#include <utility>

#include "modern/text/gas_characters.hpp"
#include "modern/text/statement_error.hpp"

namespace quorvex::modern {

namespace {

// Returns at itself when no symbol character stands there, which the callers take as "no name
// here".
std::size_t name_end(std::string_view text, std::size_t at) {
  while (at < text.size() && is_symbol_char(text[at])) ++at;
  return at;
}

// Skips blanks, then one comma and the blanks after it.
void skip_separator(std::string_view text, std::size_t& at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  // At most one comma is taken, so in "a,,b" the second is left for the caller to see as an empty
  // item.
  if (at < text.size() && text[at] == ',') ++at;
  while (at < text.size() && is_blank(text[at])) ++at;
}

// One argument of a call from at on: a quoted one whole, without its quotes;
// else up to a comma or blank.
std::string read_argument(std::string_view text, std::size_t& at) {
  // The caller must pass an at below text.size(), since text[at] is read without a check.
  std::string value;
  if (text[at] == '"') {
    ++at;
    while (at < text.size() && text[at] != '"') {
      // The backslash is copied along with the character it escapes, so an escaped quote neither
      // ends the argument nor loses its backslash.
      if (text[at] == '\\' && at + 1 < text.size()) value += text[at++];
      value += text[at++];
    }
    if (at < text.size()) ++at;
    return value;
  }
  std::size_t start = at;
  while (at < text.size() && text[at] != ',' && !is_blank(text[at])) {
    if (text[at] == '"') {
      // A string inside an argument stays whole, quotes and all.
      std::size_t close = text.find('"', at + 1);
      // With no closing quote, the increment below leaves at one past text.size(); substr clamps
      // the length, and callers must compare with < or >= rather than ==.
      at = close == std::string_view::npos ? text.size() : close;
    }
    ++at;
  }
  return std::string(text.substr(start, at - start));
}

// gas joins "1 + 2" into one argument but splits "20 - 1" into three, by
// rules of its own about blanks beside operators: an argument that ends at
// such a blank is refused rather than bound another way than gas binds it.
void refuse_blank_beside_operator(std::string_view text, std::size_t at, std::string_view value) {
  if (at >= text.size() || !is_blank(text[at])) return;
  std::size_t next = at;
  while (next < text.size() && is_blank(text[next])) ++next;
  // Blanks before a comma or the end of the text merely separate, so they are accepted.
  if (next == text.size() || text[next] == ',') return;
  constexpr std::string_view OPERATORS = "+-*/%<>&|^!~=";
  bool ends_in_operator = !value.empty() && OPERATORS.find(value.back()) != std::string_view::npos;
  // Both sides of the blank count: "20 - 1" stops after "20" and finds '-' next, while "a+ b"
  // stops after a value ending in '+'.
  if (ends_in_operator || OPERATORS.find(text[next]) != std::string_view::npos) {
    throw statement_error{"a macro argument beside an operator and a blank, which gas joins or splits by rules of its own"};
  }
}

}  // namespace

macro_definition read_macro_header(std::string_view arguments) {
  macro_definition macro;
  std::size_t at = 0;
  std::size_t end = name_end(arguments, at);
  if (end == at) throw statement_error{"a \".macro\" without a name"};
  macro.name = std::string(arguments.substr(at, end - at));
  // Only A to Z are folded. Parameter names below keep their case and are compared exactly.
  std::transform(macro.name.begin(), macro.name.end(), macro.name.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; });
  at = end;
  skip_separator(arguments, at);
  while (at < arguments.size()) {
    // A vararg parameter swallows the rest of a call, so one after it could never get a positional
    // value.
    if (!macro.parameters.empty() && macro.parameters.back().vararg) {
      throw statement_error{"a macro parameter after the \":vararg\" one"};
    }
    end = name_end(arguments, at);
    if (end == at) throw statement_error{"a macro parameter that is no name"};
    macro_parameter parameter;
    parameter.name = std::string(arguments.substr(at, end - at));
    for (const macro_parameter& other : macro.parameters) {
      if (other.name == parameter.name) throw statement_error{"a macro parameter named twice: " + parameter.name};
    }
    at = end;
    if (arguments.substr(at, 4) == ":req") {
      parameter.required = true;
      at += 4;
    } else if (arguments.substr(at, 7) == ":vararg") {
      parameter.vararg = true;
      at += 7;
    }
    if (at < arguments.size() && arguments[at] == '=') {
      ++at;
      if (at < arguments.size()) parameter.default_value = read_argument(arguments, at);
    }
    // Only a separator or the end may follow a parameter, which also catches unknown or overlong
    // qualifiers: "P:opt" stops at the colon, "P:reqx" at the x.
    if (at < arguments.size() && arguments[at] != ',' && !is_blank(arguments[at])) {
      throw statement_error{"a macro parameter that is no name"};
    }
    macro.parameters.push_back(std::move(parameter));
    skip_separator(arguments, at);
  }
  return macro;
}

std::vector<std::string> bind_arguments(const macro_definition& macro, std::string_view arguments) {
  const std::vector<macro_parameter>& parameters = macro.parameters;
  std::vector<std::string> values(parameters.size());
  // Tracks which parameters got a non-empty value, so that the last loop can tell where a default
  // or an error is due.
  std::vector<bool> given(parameters.size());
  std::size_t next = 0;  // the next positional parameter
  std::size_t at = 0;
  while (at < arguments.size() && is_blank(arguments[at])) ++at;
  while (at < arguments.size()) {
    // NAME=VALUE names its parameter; else the next one takes it.
    std::size_t end = name_end(arguments, at);
    // parameters.size() stands for "no parameter named". An unknown name leaves at where it was,
    // so the whole "x=1" becomes a positional value.
    std::size_t index = parameters.size();
    if (end > at && end < arguments.size() && arguments[end] == '=') {
      std::string_view name = arguments.substr(at, end - at);
      for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) index = i;
      }
      if (index != parameters.size()) at = end + 1;
    }
    if (index == parameters.size()) {
      if (next == parameters.size()) throw statement_error{"too many positional arguments to the macro " + macro.name};
      index = next++;
    } else {
      // Positional arguments go on after the named one: with parameters a, b, c, the call "b=2, 3"
      // sets b to 2 and c to 3, and a falls back to its default.
      next = index + 1;
    }
    // The rest is taken raw, with its commas, inner blanks and quotes, and only trailing blanks
    // are cut; nothing is left to read, hence the break.
    if (parameters[index].vararg) {
      std::string_view rest = arguments.substr(at);
      while (!rest.empty() && is_blank(rest.back())) rest.remove_suffix(1);
      values[index] = std::string(rest);
      given[index] = !rest.empty();
      break;
    }
    // A comma here means an empty argument: in ",5" the first parameter stays not given and the
    // second gets 5.
    if (at < arguments.size() && arguments[at] != ',') {
      values[index] = read_argument(arguments, at);
      given[index] = !values[index].empty();
      refuse_blank_beside_operator(arguments, at, values[index]);
    }
    skip_separator(arguments, at);
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (given[i]) continue;
    if (parameters[i].required) {
      throw statement_error{"no value for the required parameter " + parameters[i].name + " of the macro " + macro.name};
    }
    values[i] = parameters[i].default_value;
  }
  return values;
}

std::vector<std::string> split_list(std::string_view text) {
  std::vector<std::string> values;
  std::size_t at = 0;
  while (at < text.size() && is_blank(text[at])) ++at;
  while (at < text.size()) {
    // read_argument would stop at the comma with an empty value too; "a,,b" gives three values,
    // the middle one empty, while a comma at the very end adds none.
    values.push_back(text[at] == ',' ? std::string() : read_argument(text, at));
    skip_separator(text, at);
  }
  return values;
}

void substitute(std::string_view statement, const substitution& what, std::string& out, std::size_t max_size) {
  // Checked after an append, so out may already exceed the limit when this throws; whatever out
  // held before the call counts too.
  auto grown = [&] {
    if (out.size() > max_size) {
      throw statement_error{"a macro expansion whose statement grows past " + std::to_string(max_size) + " bytes"};
    }
  };
  std::size_t at = 0;
  while (at < statement.size()) {
    std::size_t slash = statement.find('\\', at);
    if (slash == std::string_view::npos) slash = statement.size();
    out.append(statement.substr(at, slash - at));
    grown();
    at = slash;
    if (at == statement.size()) break;
    std::string_view after = statement.substr(at + 1);
    // Dropping "\()" lets a name end against further symbol characters: with a as 1, "\a\()b"
    // becomes "1b", whereas "\ab" looks up the name ab.
    if (after.starts_with("()")) {
      at += 3;
      continue;
    }
    if (what.number >= 0 && after.starts_with('@')) {
      out += std::to_string(what.number);
      at += 2;
      continue;
    }
    std::size_t end = name_end(after, 0);
    auto found = std::find(what.names.begin(), what.names.end(), after.substr(0, end));
    // The test for an empty name keeps a lone backslash from matching an empty entry in names.
    if (end == 0 || found == what.names.end()) {
      // Not a parameter: gas keeps the backslash and what follows.
      out += '\\';
      // Steps over the backslash only; the text after it is scanned again, so a second backslash
      // right behind can still start a name.
      ++at;
      continue;
    }
    // names and values are parallel, so values must be at least as long. The value goes straight
    // to out and is not scanned again, so a "\NAME" inside it stays as it is.
    out.append(what.values[static_cast<std::size_t>(found - what.names.begin())]);
    grown();
    at += 1 + end;
  }
}

}  // namespace quorvex::modern
