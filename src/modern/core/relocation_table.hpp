// A format's relocation rows: per gas relocation suffix, what NASM writes
// after the expression or why it cannot. Each format has its own table, held
// against `objdump -dr` of both assemblers' objects; this decides from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "modern/core/relocation_suffix.hpp"

namespace quorvex::modern {

struct object_format;

enum class relocation_outcome : std::uint8_t {
  written,             // nasm_suffix follows the expression
  no_nasm_relocation,  // NASM has no such relocation on any format
  not_in_output,       // NASM's output for this format has none
  untyped_symbol,      // NASM writes it, but cannot type the symbol as the linker needs
};

struct relocation_row {
  relocation_kind suffix;
  relocation_outcome outcome;
  std::string_view nasm_suffix;  // after the expression: " wrt ..gotoff"
  std::string_view relocation;   // the relocation gas makes, for messages
  bool branch_only = false;      // NASM writes it only as a call or jump target
};

// What writable_relocation counts on: each suffix in one row at most, and
// a suffix on exactly the rows NASM writes.
constexpr bool relocation_rows_are_sound(std::span<const relocation_row> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].suffix == relocation_kind::none) return false;
    if ((rows[i].outcome == relocation_outcome::written) == rows[i].nasm_suffix.empty()) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (rows[j].suffix == rows[i].suffix) return false;
    }
  }
  return true;
}

// The format's row for a suffix, or null: a format without the row does not
// have the suffix.
const relocation_row* find_relocation(const object_format& format, relocation_kind suffix);

// The row of a suffix NASM writes here, after expression (a call or jump
// target when branch_target). Throws statement_error, naming expression, for a
// suffix the format does not have or NASM cannot write.
const relocation_row& writable_relocation(const object_format& format, relocation_kind suffix,
                                          bool branch_target, std::string_view expression);

}  // namespace quorvex::modern
