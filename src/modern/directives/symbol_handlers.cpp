// The directives that say something about symbols: binding, visibility, type,
// size, common blocks and assignments.
#include <array>
#include <string>

#include "modern/text/arguments.hpp"
#include "modern/text/decimal.hpp"
#include "modern/directives/directive_handlers.hpp"
#include "modern/text/names.hpp"
#include "modern/core/directive_context.hpp"

namespace quorvex::modern {

namespace {

// The words .type takes after '@', '%' or a quote, and what each means.
struct type_word {
  std::string_view gas;
  symbol_type type;
};

inline constexpr type_word TYPE_WORDS[] = {
    {"function", symbol_type::function}, {"object", symbol_type::object},
    {"tls_object", symbol_type::tls_object}, {"notype", symbol_type::notype},
    {"common", symbol_type::object},       {"gnu_unique_object", symbol_type::object},
    {"STT_FUNC", symbol_type::function},   {"STT_OBJECT", symbol_type::object},
    {"STT_TLS", symbol_type::tls_object},  {"STT_NOTYPE", symbol_type::notype},
    {"STT_COMMON", symbol_type::object},
};

std::string_view symbol_name(std::string_view& arguments) {
  std::string_view name = unquoted(next_argument(arguments));
  if (name.empty()) throw statement_error{"a missing symbol name"};
  check_name_length(name);  // a name only declared is written after the last line
  return name;
}

// gas's alignment for a .comm without one: the size rounded up to a power of two, at most 16.
std::int64_t common_alignment(std::int64_t size) {
  std::int64_t alignment = 1;
  while (alignment < size && alignment < 16) alignment *= 2;
  return alignment;
}

// gas's alignment for a .lcomm without one: the largest power of two the size reaches, at most 8.
std::int64_t local_common_alignment(std::int64_t size) {
  std::int64_t alignment = 1;
  while (alignment * 2 <= size && alignment < 8) alignment *= 2;
  return alignment;
}

std::int64_t plain_size(std::string_view text, std::string_view what) {
  std::optional<std::int64_t> value = plain_integer(text);
  if (!value || *value < 0) throw statement_error{std::string(what) + " that is not a plain number"};
  return *value;
}

// Replaces each '$' that stands alone (NASM's "here") with label.
std::string with_here_as(std::string_view nasm_expression, std::string_view label) {
  std::string result;
  for (std::size_t at = 0; at < nasm_expression.size(); ++at) {
    char c = nasm_expression[at];
    bool alone = c == '$' && (at + 1 == nasm_expression.size() || nasm_expression[at + 1] == ' ' ||
                              nasm_expression[at + 1] == ')' || nasm_expression[at + 1] == '-' ||
                              nasm_expression[at + 1] == '+');
    if (alone) result += label;
    else result += c;
  }
  return result;
}

// NASM's common declaration takes an alignment and nothing else: a hidden,
// internal or protected common would stay default.
constexpr std::string_view MARKED_COMMON = "a common symbol with a visibility, which NASM's common cannot mark";

}  // namespace

void symbol_list(directive_context& p, std::string_view arguments, int fact) {
  while (!arguments.empty()) {
    symbol_facts& facts = p.symbols().at(symbol_name(arguments));
    bool visibility = fact == make_hidden || fact == make_internal || fact == make_protected;
    if (visibility && facts.common) throw statement_error{std::string(MARKED_COMMON)};
    switch (fact) {
      case make_global: facts.global = true; break;
      case make_local: facts.local = true; break;
      case make_weak: facts.weak = true; break;
      case make_hidden: facts.visibility = symbol_visibility::hidden; break;
      case make_internal: facts.visibility = symbol_visibility::internal; break;
      case make_protected: facts.visibility = symbol_visibility::is_protected; break;
    }
  }
}

void symbol_type_directive(directive_context& p, std::string_view arguments, int) {
  std::string_view name = symbol_name(arguments);
  std::string_view word = unquoted(next_argument(arguments));
  if (!word.empty() && (word.front() == '@' || word.front() == '%')) word.remove_prefix(1);
  if (word == "gnu_indirect_function" || word == "STT_GNU_IFUNC") {
    throw statement_error{"an indirect function, which NASM cannot mark"};
  }
  for (const type_word& row : TYPE_WORDS) {
    if (row.gas != word) continue;
    p.symbols().at(name).type = row.type;
    return;
  }
  throw statement_error{"an unknown symbol type \"" + std::string(word) + '"'};
}

void symbol_size(directive_context& p, std::string_view arguments, int) {
  std::string_view name = symbol_name(arguments);
  std::string_view size = next_argument(arguments);
  if (size.empty()) throw statement_error{"a missing size"};
  nasm_text value;
  p.append_value(size, value);
  std::string nasm(value.view());
  if (nasm.find('$') != std::string::npos) {
    // A dropped section has no place NASM could mark.
    if (p.sections().current().dropped) return p.drop_line(p.format().family->dropped_section_kind);
    // The size counts to here: a label marks the place, since NASM reads the
    // global line's size at the end, where "$" means something else.
    std::string label = p.generated_label();
    p.out() += label + ":\n";
    nasm = with_here_as(nasm, label);
  }
  p.symbols().set_size(name, std::move(nasm));
}

void common_symbol(directive_context& p, std::string_view arguments, int) {
  std::string_view name = symbol_name(arguments);
  std::int64_t size = plain_size(next_argument(arguments), "a common size");
  std::string_view alignment_text = next_argument(arguments);
  std::int64_t alignment =
      alignment_text.empty() ? common_alignment(size) : plain_size(alignment_text, "a common alignment");
  symbol_facts& facts = p.symbols().at(name);
  if (facts.local) return p.allocate_local_common(name, size, alignment);
  if (facts.visibility != symbol_visibility::normal) throw statement_error{std::string(MARKED_COMMON)};
  facts.common = true;
  facts.defined = true;
  nasm_text& out = p.out();
  out += "common ";
  append_nasm_name(name, out);
  out += ' ';
  append_decimal(out, size);
  out += ':';
  append_decimal(out, alignment);
  out += '\n';
}

void local_common_symbol(directive_context& p, std::string_view arguments, int) {
  std::string_view name = symbol_name(arguments);
  std::int64_t size = plain_size(next_argument(arguments), "a local common size");
  std::string_view alignment_text = next_argument(arguments);
  std::int64_t alignment = alignment_text.empty() ? local_common_alignment(size)
                                                  : plain_size(alignment_text, "a local common alignment");
  p.allocate_local_common(name, size, alignment);
}

void set_symbol(directive_context& p, std::string_view arguments, int setting) {
  std::string_view name = symbol_name(arguments);
  std::string_view value = next_argument(arguments);
  if (value.empty()) throw statement_error{"a missing value"};
  // A debug section's own local names (.Lset0 = .Ldebug_end - .Ldebug_start) go with it.
  if (p.sections().current().dropped && name.starts_with(".L")) return p.drop_line(p.format().family->dropped_section_kind);
  symbol_facts& facts = p.symbols().at(name);
  if (facts.defined) {
    // gas sets a value again, but not one .equiv gave, nor a label's or a common's.
    if (setting == set_once || facts.value_count == 0) {
      throw statement_error{"a symbol given a value twice, which NASM's equ cannot do"};
    }
    if (facts.revalued_line == 0) facts.revalued_line = p.line();
    p.symbols().note_revalued();
  }
  facts.defined = true;
  // Each value is a NASM name of its own, which the uses after it name; the
  // value's own names are those before this line ("n = n + 1").
  nasm_text& out = p.out();
  append_valued_name(name, facts.value_count + 1, out);
  out += " equ ";
  p.append_value(value, out);
  out += '\n';
  ++facts.value_count;
  // An alias of a plain name takes that name's type and size, as gas gives them.
  std::string_view target = unquoted(value);
  bool plain_name = !target.empty() && target.find_first_of(" \t+-*/()@") == std::string_view::npos &&
                    !(target.front() >= '0' && target.front() <= '9') && target != ".";
  if (plain_name) p.symbols().set_alias(name, target);
}

}  // namespace quorvex::modern
