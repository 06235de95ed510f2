// The machines the tables describe. Every row of the x86 facts names the
// machines that read it; a mode reads the rows of its machine and nothing in
// the code asks which machine it is beyond this descriptor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvex::x86 {

// A set of machines, as a row's column of the machines that have it.
enum machines : std::uint8_t {
  on_i386 = 1,
  on_x86_64 = 2,
  on_both = on_i386 | on_x86_64,
};

// A table with a value per machine (size letters, DWARF numbers) has this many columns.
inline constexpr std::size_t MACHINE_COLUMNS = 2;

struct machine {
  std::string_view name;   // as gas's manual names it: "i386", "x86-64"
  machines member;         // the bit of this machine in a row's machines column: its registers and mnemonics
  std::size_t column;      // its column in a table with one per machine: its size letters, DWARF numbers
  int bits;                // the default operand and address width of its code
  int address_size;        // bytes in an address (.long on i386, .quad on x86-64)
  int dwarf_return_column; // the DWARF register that holds the return address
  int data_alignment;      // the CIE's data alignment factor (the stack slot, negated)
};

// 32-bit code (gas --32): DWARF's i386 numbers, return address in column 8.
inline constexpr machine I386 = {"i386", on_i386, 0, 32, 4, 8, -4};
// 64-bit code (gas --64): return address in column 16.
inline constexpr machine X86_64 = {"x86-64", on_x86_64, 1, 64, 8, 16, -8};

// Whether a row whose machines column is `rows` is read on machine m.
constexpr bool has(machines rows, const machine& m) { return (rows & m.member) != 0; }

}  // namespace quorvex::x86
