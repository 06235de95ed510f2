// How a gas symbol name is spelled in NASM source: one rule for every place a
// name appears (labels, operands, data, declarations).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "modern/text/nasm_text.hpp"
#include "modern/text/statement_error.hpp"
#include "x86/nasm_reserved.hpp"

namespace quorvex::modern {

// NASM keeps a name's first 4095 characters and says nothing: a longer global
// comes out as a local of the cut name, a longer label is its cut twin.
inline constexpr std::size_t NASM_NAME_LIMIT = 4095;

[[noreturn, gnu::cold, gnu::noinline]] inline void refuse_long_name(std::string_view gas_name) {
  throw statement_error{"a name of " + std::to_string(gas_name.size()) + " characters, beyond NASM's " +
                        std::to_string(NASM_NAME_LIMIT)};
}

// A gas name NASM keeps whole, or a statement_error.
inline void check_name_length(std::string_view gas_name) {
  if (gas_name.size() > NASM_NAME_LIMIT) [[unlikely]] refuse_long_name(gas_name);
}

// Appends the NASM spelling of a gas symbol name:
// - a leading '.' becomes '?' (".L5" -> "?L5", ".LC0" -> "?LC0"): NASM reads a
//   leading '.' as a label local to the last label, and no gas name holds a '?',
//   so the new name clashes with nothing;
// - a name NASM reserves (a register, size word, operator, directive or
//   mnemonic) or starts with '@' gets NASM's '$' prefix ("gs" -> "$gs",
//   "@f@8" -> "$@f@8");
// - every other name is written as it stands (dots inside a name are legal).
// Inline, with one append: every operand name and label passes here.
inline void append_nasm_name(std::string_view gas_name, nasm_text& out) {
  if (gas_name.empty()) return;
  check_name_length(gas_name);
  char first = gas_name.front();
  bool leading_dot = first == '.';
  // NASM starts no name with '@' (COFF's fastcall names, "@f@8") unless '$' marks it a name.
  if (!leading_dot && (first == '@' || x86::is_nasm_reserved(gas_name))) [[unlikely]] out += '$';
  out.append(gas_name);
  if (leading_dot) out[out.size() - gas_name.size()] = '?';
}

// Appends the NASM name of the instance-th definition of the numeric local
// label number ("1:" defined a second time: "??1.2"). "??" starts no name a
// gas name becomes (no gas name holds a '?'), and the '.' keeps it apart from
// the pass's other generated labels ("??12"). It starts with no '.', so it is
// no NASM local label, and the text has none whose scope it could end.
// Appends the NASM name of a use of gas_name that takes its instance-th
// value (.set x, 2 after .set x, 1: "x??2"): the first keeps the name, and
// "??" keeps each later one apart from every gas name and generated label.
inline void append_valued_name(std::string_view gas_name, std::uint32_t instance, nasm_text& out) {
  append_nasm_name(gas_name, out);
  if (instance < 2) return;
  out += "??";
  out += std::to_string(instance);
}

inline void append_numeric_label_name(long number, long instance, nasm_text& out) {
  out += "??";
  out += std::to_string(number);
  out += '.';
  out += std::to_string(instance);
}

inline std::string nasm_name(std::string_view gas_name) {
  nasm_text out;
  append_nasm_name(gas_name, out);
  return std::string(out.view());
}

}  // namespace quorvex::modern
