#include "modern/formats/coff/coff_directives.hpp"

#include <string>

#include "modern/text/arguments.hpp"
#include "modern/text/names.hpp"
#include "modern/core/directive_context.hpp"

namespace quorvex::modern {

namespace {

// COFF's storage class of an external symbol (IMAGE_SYM_CLASS_EXTERNAL).
constexpr std::int64_t EXTERNAL_CLASS = 2;
constexpr std::int64_t MAX_STORAGE_CLASS = 255;
constexpr std::int64_t END_OF_FUNCTION_CLASS = 255;  // IMAGE_SYM_CLASS_END_OF_FUNCTION
// The largest power of two gas takes for a common symbol's alignment.
constexpr std::int64_t MAX_COMMON_POWER = 15;

std::string_view required_name(std::string_view& arguments) {
  std::string_view name = unquoted(next_argument(arguments));
  if (name.empty()) throw statement_error{"a missing symbol name"};
  return name;
}

std::int64_t plain_count(std::string_view text, std::string_view what) {
  std::optional<std::int64_t> value = plain_integer(text);
  if (!value || *value < 0) throw statement_error{std::string(what) + " that is not a plain number"};
  return *value;
}

// The name as it stands in NASM's object: its NASM spelling without the '$'
// that only tells NASM's reader it is a name ("@f@8" for "$@f@8").
std::string object_name(std::string_view gas_name) {
  std::string name = nasm_name(gas_name);
  if (name.front() == '$') name.erase(0, 1);
  return name;
}

}  // namespace

void coff_symbol_definition(directive_context& p, std::string_view arguments, int kind) {
  p.drop_line(kind);
  p.family_state<coff_state>().described_symbol = required_name(arguments);
}

void coff_storage_class(directive_context& p, std::string_view arguments, int kind) {
  p.drop_line(kind);
  const std::string& described = p.family_state<coff_state>().described_symbol;
  if (described.empty()) throw statement_error{".scl outside a .def block"};
  std::optional<std::int64_t> given = plain_integer(next_argument(arguments));
  if (!given) throw statement_error{"a storage class that is not a plain number"};
  std::int64_t storage_class = *given;
  // A COFF symbol keeps its class in a byte, which gas fills with the value's
  // low eight bits; the last, the end of a function, it takes only inside one.
  if (storage_class < 0 || storage_class > MAX_STORAGE_CLASS) {
    throw statement_error{"a storage class outside 0 to " + std::to_string(MAX_STORAGE_CLASS) + ", a COFF symbol's byte"};
  }
  if (storage_class == END_OF_FUNCTION_CLASS) throw statement_error{"the storage class of a function's end (255), which gas refuses here"};
  if (storage_class == EXTERNAL_CLASS) p.symbols().at(described).global = true;
}

void coff_definition_detail(directive_context& p, std::string_view, int kind) { p.drop_line(kind); }

void coff_definition_end(directive_context& p, std::string_view, int kind) {
  p.drop_line(kind);
  p.family_state<coff_state>().described_symbol.clear();
}

void coff_common_symbol(directive_context& p, std::string_view arguments, int) {
  std::string_view name = required_name(arguments);
  std::int64_t size = plain_count(next_argument(arguments), "a common size");
  std::string_view power_text = next_argument(arguments);
  symbol_facts& facts = p.symbols().at(name);
  facts.common = true;
  facts.defined = true;
  nasm_text& out = p.out();
  out += "common ";
  append_nasm_name(name, out);
  out += ' ' + std::to_string(size) + '\n';
  if (power_text.empty()) return;
  std::int64_t power = plain_count(power_text, "a common alignment");
  if (power > MAX_COMMON_POWER) throw statement_error{"a common alignment beyond 2**15"};
  // NASM's common line takes no alignment on COFF: the linker's request goes
  // where gas puts it.
  p.sections().push(section_named(".drectve"), out);
  out += "db ' -aligncomm:\"" + object_name(name) + "\"," + std::to_string(power) + "'\n";
  p.sections().pop(out);
}

}  // namespace quorvex::modern
