// The directives that write bytes: integers, strings, room, fills, floats,
// LEB128 numbers, alignment and another file's bytes (.incbin).
#include <algorithm>
#include <array>
#include <string>

#include "base/scratch_link.hpp"
#include "modern/core/include_search.hpp"
#include "modern/text/arguments.hpp"
#include "modern/text/gas_characters.hpp"
#include "modern/text/decimal.hpp"
#include "modern/directives/alignment_text.hpp"
#include "modern/directives/directive_handlers.hpp"
#include "modern/directives/leb128_text.hpp"
#include "modern/core/directive_context.hpp"
#include "modern/text/gas_characters.hpp"
#include "modern/text/leb128.hpp"
#include "modern/text/string_bytes.hpp"

namespace quorvex::modern {

namespace {

// NASM's data word by width in bytes (1, 2, 4, 8).
std::string_view data_word(int width) {
  switch (width) {
    case 1: return "db";
    case 2: return "dw";
    case 4: return "dd";
    case 8: return "dq";
  }
  throw statement_error{"a data width of " + std::to_string(width) + " bytes"};
}

bool in_nobits(directive_context& p) { return p.sections().current().attributes.contents == section_contents::nobits; }

std::string_view required(std::string_view argument, std::string_view what) {
  if (argument.empty()) throw statement_error{"a missing " + std::string(what)};
  return argument;
}

// A path in one of NASM's strings: double quotes take it as it stands,
// backquotes (where '\\' escapes) one with a double quote.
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

// The place of a label defined above, or null.
const symbol_facts* label_above(directive_context& p, std::string_view name) {
  const symbol_facts* facts = p.symbols().find(name);
  if (facts == nullptr || facts->label_section == 0 || facts->label_offset.most >= UNBOUNDED_OFFSET) return nullptr;
  return facts;
}

// The bounds of "A-B", two labels defined above in one section (an
// exception table's call sites), as their places give them; false for any
// other value.
bool label_difference_bounds(directive_context& p, std::string_view value, value_bounds& bounds) {
  value = trimmed(value);
  std::size_t first = name_length(value);
  std::string_view rest = without_leading_blanks(value.substr(first));
  if (first == 0 || rest.empty() || rest.front() != '-') return false;
  rest = without_leading_blanks(rest.substr(1));
  std::size_t second = name_length(rest);
  if (second == 0 || !trimmed(rest.substr(second)).empty()) return false;
  const symbol_facts* a = label_above(p, value.substr(0, first));
  const symbol_facts* b = label_above(p, rest.substr(0, second));
  if (a == nullptr || b == nullptr || a->label_section != b->label_section) return false;
  // What lies between adds the same to both bounds' sides.
  std::int64_t by_least = a->label_offset.least - b->label_offset.least;
  std::int64_t by_most = a->label_offset.most - b->label_offset.most;
  bounds = {std::min(by_least, by_most), std::max(by_least, by_most)};
  return true;
}

}  // namespace

void integer_data(directive_context& p, std::string_view arguments, int width) {
  if (arguments.empty()) return;
  nasm_text& out = p.out();
  if (in_nobits(p)) {
    // clang writes ".long 0" in .bss; gas takes only zeros there, as room.
    long count = 0;
    while (!arguments.empty()) {
      if (plain_integer(next_argument(arguments)) != 0) throw statement_error{"a value other than zero in a section without contents"};
      ++count;
    }
    out += "resb " + std::to_string(count * width) + '\n';
    p.add_data_bytes(count * width);
    return;
  }
  out += data_word(width);
  char separator = ' ';
  long count = 0;
  while (!arguments.empty()) {
    std::string_view value = required(next_argument(arguments), "value");
    out += separator;
    if (separator == ',') out += ' ';
    separator = ',';
    // A .long or a .quad may hold a symbol's address.
    if (width == 4 || width == 8) {
      p.append_address(value, out);
    } else {
      p.append_value(value, out);
    }
    ++count;
  }
  out += '\n';
  p.add_data_bytes(count * width);
}

void string_data(directive_context& p, std::string_view arguments, int terminator) {
  nasm_text& out = p.out();
  std::size_t line_start = out.size();
  out += "db ";
  std::size_t items_start = out.size();
  while (!arguments.empty()) {
    std::string_view literal = next_argument(arguments);
    std::size_t before = out.size();
    if (before > items_start) out += ", ";
    std::size_t piece = out.size();
    if (!append_string_bytes(literal, terminator == zero_terminated, out)) {
      throw statement_error{"a string directive with something other than a string"};
    }
    if (out.size() == piece) out.resize(before);  // an empty .ascii string adds nothing
  }
  if (out.size() == items_start) {
    out.resize(line_start);
    return;
  }
  out += '\n';
}

void space_data(directive_context& p, std::string_view arguments, int) {
  std::string_view count = required(next_argument(arguments), "size");
  std::string_view fill = next_argument(arguments);
  nasm_text& out = p.out();
  std::optional<std::int64_t> bytes = plain_integer(count);
  if (bytes && *bytes >= 0) p.add_data_bytes(*bytes);
  if (in_nobits(p)) {
    out += "resb ";
    p.append_value(count, out);
  } else {
    out += "times ";
    p.append_value(count, out);
    out += " db ";
    if (fill.empty()) out += '0';
    else p.append_value(fill, out);
  }
  out += '\n';
}

void org_data(directive_context& p, std::string_view arguments, int) {
  // gas's .org counts from the section's start, NASM's $$; a move back makes
  // the count negative, which NASM's times refuses at the line.
  std::int64_t offset = p.absolute_value(required(next_argument(arguments), "location"), "a .org location");
  std::string_view fill = next_argument(arguments);
  nasm_text& out = p.out();
  out += "times " + std::to_string(offset) + "-($-$$) ";
  if (in_nobits(p)) {
    out += "resb 1\n";
    return;
  }
  out += "db ";
  if (fill.empty()) out += '0';
  else p.append_value(fill, out);
  out += '\n';
}

void fill_data(directive_context& p, std::string_view arguments, int) {
  std::string_view repeat = required(next_argument(arguments), "repeat count");
  std::string_view size_text = next_argument(arguments);
  std::string_view value = next_argument(arguments);
  std::int64_t size = 1;
  if (!size_text.empty()) {
    size = p.absolute_value(size_text, "a .fill size");
  }
  nasm_text& out = p.out();
  std::optional<std::int64_t> repeats = plain_integer(repeat);
  if (repeats && *repeats >= 0 && *repeats <= UNBOUNDED_OFFSET / 8 && size >= 0 && size <= 8) p.add_data_bytes(*repeats * size);
  out += "times ";
  p.append_value(repeat, out);
  // gas takes the value from eight bytes whose high four are zero.
  bool high_zeros = size == 8;
  out += ' ';
  out += data_word(high_zeros ? 4 : static_cast<int>(size));
  out += ' ';
  if (value.empty()) out += '0';
  else p.append_value(value, out);
  if (high_zeros) out += ", 0";
  out += '\n';
}

void float_data(directive_context& p, std::string_view arguments, int width) {
  nasm_text& out = p.out();
  out += data_word(width);
  char separator = ' ';
  long count = 0;
  while (!arguments.empty()) {
    ++count;
    std::string_view value = required(next_argument(arguments), "value");
    // gas's 0f/0d/0e/0r prefixes ("0f1.5") say nothing NASM needs.
    if (value.size() > 2 && value[0] == '0' && std::string_view("fFdDeErR").find(value[1]) != std::string_view::npos) {
      value.remove_prefix(2);
    }
    out += separator;
    if (separator == ',') out += ' ';
    separator = ',';
    out += value;
    // NASM reads a number without a point or exponent as an integer.
    if (value.find_first_of(".eE") == std::string_view::npos) out += ".0";
  }
  out += '\n';
  p.add_data_bytes(count * width);
}

void leb128_data(directive_context& p, std::string_view arguments, int sign) {
  nasm_text& out = p.out();
  bool is_signed = sign == signed_leb;
  char separator = ' ';
  while (!arguments.empty()) {
    std::string_view argument = next_argument(arguments);
    std::optional<std::int64_t> number = plain_integer(argument);
    if (!number) {
      // A value NASM settles (a label difference): lines of their own.
      if (separator != ' ') out += '\n';
      separator = ' ';
      nasm_text value;
      p.append_value(required(argument, "value"), value);
      value_bounds bounds{};
      append_leb128_text(value.view(), is_signed, out,
                         label_difference_bounds(p, argument, bounds) ? &bounds : nullptr);
      continue;
    }
    if (separator == ' ') out += "db";
    for_each_leb128_byte(*number, is_signed, [&](std::uint8_t byte) {
      out += separator;
      if (separator == ',') out += ' ';
      separator = ',';
      out += std::to_string(byte);
    });
  }
  if (separator != ' ') out += '\n';
}

void alignment(directive_context& p, std::string_view arguments, int unit) {
  std::int64_t given = p.absolute_value(required(next_argument(arguments), "alignment"), "an alignment");
  if (unit == in_bytes && given < 0) throw statement_error{"an alignment that is not a power of two"};
  // gas reads a negative power as a large one.
  const object_family& family = *p.format().family;
  int largest = family.largest_alignment_power;
  if (given > (unit == as_power_of_two ? largest : std::int64_t{1} << largest) || given < 0) {
    std::string owner(family.alignment_limit_owner);
    if (owner.empty()) owner = "NASM's " + std::string(p.format().name) + " output";
    throw statement_error{"an alignment too large: beyond 2**" + std::to_string(largest) + ", the largest " + owner +
                          " takes"};
  }
  std::int64_t boundary = unit == as_power_of_two ? std::int64_t{1} << given : given;
  if (boundary != 0 && (boundary & (boundary - 1)) != 0) throw statement_error{"an alignment that is not a power of two"};
  std::string_view fill = next_argument(arguments);
  std::string_view most_text = next_argument(arguments);
  if (boundary <= 1) return p.add_alignment(boundary, 0);
  std::int64_t most = boundary;
  if (!most_text.empty()) {
    most = p.absolute_value(most_text, "an alignment maximum");
  }
  bool code = p.sections().current().attributes.exec && (fill.empty() || p.absolute_value(fill, "an alignment fill") == 0x90);
  bool nobits = in_nobits(p);
  // gas pads code with its no-ops also when told to fill with nop's byte.
  p.add_alignment(boundary, most);
  alignment_lines lines{boundary, most, p.sections().raise_alignment(boundary)};
  nasm_text& out = p.out();
  if (nobits) {
    append_bss_alignment(out, lines);
  } else if (code) {
    append_code_alignment(out, lines, *p.format().machine, p.padding_label());
  } else {
    nasm_text fill_text;
    if (fill.empty()) fill_text += '0';
    else p.append_value(fill, fill_text);
    append_data_alignment(out, lines, fill_text.view());
  }
}

void include_binary(directive_context& p, std::string_view arguments, int) {
  std::string_view rest = arguments;
  std::string_view name = take_file_name(rest, ".incbin");
  rest = without_leading_blanks(rest);
  std::int64_t skip = 0;
  std::int64_t count = 0;
  if (rest.starts_with(',')) {
    rest.remove_prefix(1);
    skip = p.absolute_value(next_argument(rest), "a .incbin skip");
    if (!rest.empty()) {
      count = p.absolute_value(next_argument(rest), "a .incbin count");
      if (count == 0) p.warn(".incbin count zero, ignoring `" + std::string(name) + "'");
    }
  }
  refuse_text_after_arguments(rest, ".incbin");
  found_file found = find_file(name, p.include_directories());
  // gas's test and words; a zero count takes the rest of the file.
  if (count == 0) count = found.size - skip;
  if (skip < 0 || count < 0 || skip > found.size || count > found.size - skip) {
    throw statement_error{"skip (" + std::to_string(skip) + ") or count (" + std::to_string(count) +
                          ") invalid for file size (" + std::to_string(found.size) + ")"};
  }
  p.add_data_bytes(count);
  nasm_text& out = p.out();
  // gas makes room of the file's length in a section without contents.
  if (in_nobits(p)) {
    out += "resb " + std::to_string(count) + '\n';
    return;
  }
  // Absolute: NASM runs elsewhere (the check with -o in a scratch directory,
  // the user wherever the output goes).
  out += "incbin ";
  append_path_string(absolute_name(found.name), out);
  out += ',' + std::to_string(skip) + ',' + std::to_string(count) + '\n';
}

}  // namespace quorvex::modern
