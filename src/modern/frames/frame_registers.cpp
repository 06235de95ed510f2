/*
 * Turns registers into DWARF numbers, read from the register table at the machine's own column; -1
 * reports that there is none.
 */
#include "modern/frames/frame_registers.hpp"

#include <optional>

#include "modern/text/arguments.hpp"
#include "x86/registers.hpp"

namespace quorvex::modern {

int stack_pointer_column(const x86::machine& machine) {
  x86::register_class width = machine.bits == 64 ? x86::register_class::gp64 : x86::register_class::gp32;
  for (const x86::register_row& row : x86::REGISTERS) {
    // Number 4 is the hardware encoding of esp and rsp.
    if (row.kind == width && row.number == 4 && x86::has(row.on, machine)) return row.dwarf[machine.column];
  }
  return -1;
}

std::int64_t dwarf_register(directive_context& p, std::string_view text) {
  // Compilers write the number.
  if (std::optional<std::int64_t> number = plain_integer(text)) return *number < 0 ? -1 : *number;
  std::string_view name = text.starts_with('%') ? text.substr(1) : text;
  if (const x86::register_row* row = x86::find_register(name, *p.format().machine)) {
    return row->dwarf[p.format().machine->column];
  }
  // An unknown name with a percent sign ends here, but a bare word is evaluated as an expression,
  // so a symbol set to 7 gives 7.
  if (text.starts_with('%')) return -1;
  std::int64_t number = p.absolute_value(text, "a register that is neither a name nor a number");
  return number < 0 ? -1 : number;
}

}  // namespace quorvex::modern
