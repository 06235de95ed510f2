// The x86 registers as AT&T names them, one row each: what a register is, its
// number in an instruction's encoding, its DWARF number on each machine, and
// the machines that have it. How to use it: find_register(name, machine) for
// a name after '%'; null is a name the machine has no register for.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "x86/machine.hpp"

namespace quorvex::x86 {

// Ties each register spelling to what an encoder and a debug-info writer need, in one table built
// at compile time, so a lookup gives everything about a name in one row. The class and the number
// must be read together, as numbers repeat across classes. Field value 4 is ah without a REX
// prefix and spl with one, which is why gp8 and gp8_rex are separate classes though both are one
// byte wide. REGISTERS has static storage, so a pointer to one of its rows stays valid for the
// whole run and needs no freeing.
enum class register_class : std::uint8_t {
  gp8,      // al..bh
  gp8_rex,  // spl, bpl, sil, dil, r8b..r15b: only with a REX prefix
  gp16,
  gp32,
  gp64,
  segment,
  x87,      // st, st(0)..st(7)
  mmx,
  xmm,
  ymm,
  zmm,
  mask,     // AVX-512's k0..k7
  control,
  debug,
  test,     // the i386's tr0..tr7
  bound,    // MPX's bnd0..bnd3
  ip,       // the instruction pointer, as a base on x86-64 only
};

// The rows of REGISTERS fill this aggregate by position, so a field moved or inserted here means
// changing every row. The DWARF numbers fit a signed byte: the largest is 125, for k7 on x86-64,
// and a number above 127 would be a narrowing error in the braces. If MACHINE_COLUMNS grows, a row
// that still gives two numbers compiles, but its new columns become 0, not -1, and 0 is a real
// DWARF number (eax or rax). Each row then needs its new column written out.
struct register_row {
  std::string_view name;  // without '%'
  register_class kind;
  // Runs from 0 to 31, wider than the three-bit register field of ModRM, so an encoder has to
  // split it. For r12d, 12 is binary 1100: the low bits 100 go in the field and the 1 above them
  // in a REX bit. For xmm17, 17 is 10001: the field gets 001, and the top bit needs an EVEX
  // prefix. Dropping the upper bits would turn r12d into esp, which is 4. The 0 of eip and rip is
  // no field value, since x86-64 encodes an instruction-pointer base as a special ModRM form (mod
  // 00, r/m 101).
  std::uint8_t number;    // in the encoding's register fields (REX's bit included)
  // The DWARF number in the column of each machine (machine::column), -1 for
  // none: a part of a register has the number of the whole one.
  std::int8_t dwarf[MACHINE_COLUMNS];
  // This field, not the DWARF column, says whether a machine has the register. A row limited to
  // one machine has -1 in the other's column, but -1 does not prove absence: cr0 has -1 in both
  // columns and exists on both machines. For rax, {-1, 0} with on_x86_64 means that i386 has no
  // such name, while x86-64 has it with DWARF number 0. A test for "dwarf is not 0" would
  // therefore lose rax, eax and al.
  machines on;
};

// DWARF numbers as the i386 and x86-64 psABIs number them (gcc's .cfi_offset
// writes 5 for %ebp on i386, 6 for %rbp and 3 for %rbx on x86-64).
// xmm8-xmm31, ymm8.., zmm8.., dr8-dr15 and the REX registers are x86-64's
// only: 32-bit code has no prefix that reaches them. cr8-cr15 are on both, as
// gas --32 takes them (a lock prefix reaches them); tr0-tr7 are the i386's.
inline constexpr auto REGISTERS = [] {
  using enum register_class;
  // The lambda gives "using enum" a scope of its own, so short names such as test, mask and debug
  // stay out of the namespace, and to_array counts the rows, so adding one needs no size changed.
  // Rows are grouped by class, not sorted by name, so a binary search on the names would miss
  // some. DWARF numbers can't be worked out from the encoding number: ecx is 1 and edx 2, yet
  // x86-64 has them as 2 and 1. On x86-64 xmm0 to xmm15 are 17 to 32, but xmm16 jumps to 67. "st"
  // and "st(0)" are two spellings of one register, so class and number don't lead back to a single
  // name.
  return std::to_array<register_row>({
    {"al", gp8, 0, {0, 0}, on_both}, {"cl", gp8, 1, {1, 2}, on_both}, {"dl", gp8, 2, {2, 1}, on_both},
    {"bl", gp8, 3, {3, 3}, on_both}, {"ah", gp8, 4, {0, 0}, on_both}, {"ch", gp8, 5, {1, 2}, on_both},
    {"dh", gp8, 6, {2, 1}, on_both}, {"bh", gp8, 7, {3, 3}, on_both},
    {"spl", gp8_rex, 4, {-1, 7}, on_x86_64}, {"bpl", gp8_rex, 5, {-1, 6}, on_x86_64},
    {"sil", gp8_rex, 6, {-1, 4}, on_x86_64}, {"dil", gp8_rex, 7, {-1, 5}, on_x86_64},
    {"r8b", gp8_rex, 8, {-1, 8}, on_x86_64}, {"r9b", gp8_rex, 9, {-1, 9}, on_x86_64},
    {"r10b", gp8_rex, 10, {-1, 10}, on_x86_64}, {"r11b", gp8_rex, 11, {-1, 11}, on_x86_64},
    {"r12b", gp8_rex, 12, {-1, 12}, on_x86_64}, {"r13b", gp8_rex, 13, {-1, 13}, on_x86_64},
    {"r14b", gp8_rex, 14, {-1, 14}, on_x86_64}, {"r15b", gp8_rex, 15, {-1, 15}, on_x86_64},
    {"ax", gp16, 0, {0, 0}, on_both}, {"cx", gp16, 1, {1, 2}, on_both}, {"dx", gp16, 2, {2, 1}, on_both},
    {"bx", gp16, 3, {3, 3}, on_both}, {"sp", gp16, 4, {4, 7}, on_both}, {"bp", gp16, 5, {5, 6}, on_both},
    {"si", gp16, 6, {6, 4}, on_both}, {"di", gp16, 7, {7, 5}, on_both}, {"r8w", gp16, 8, {-1, 8}, on_x86_64},
    {"r9w", gp16, 9, {-1, 9}, on_x86_64}, {"r10w", gp16, 10, {-1, 10}, on_x86_64},
    {"r11w", gp16, 11, {-1, 11}, on_x86_64}, {"r12w", gp16, 12, {-1, 12}, on_x86_64},
    {"r13w", gp16, 13, {-1, 13}, on_x86_64}, {"r14w", gp16, 14, {-1, 14}, on_x86_64},
    {"r15w", gp16, 15, {-1, 15}, on_x86_64},
    {"eax", gp32, 0, {0, 0}, on_both}, {"ecx", gp32, 1, {1, 2}, on_both}, {"edx", gp32, 2, {2, 1}, on_both},
    {"ebx", gp32, 3, {3, 3}, on_both}, {"esp", gp32, 4, {4, 7}, on_both}, {"ebp", gp32, 5, {5, 6}, on_both},
    {"esi", gp32, 6, {6, 4}, on_both}, {"edi", gp32, 7, {7, 5}, on_both}, {"r8d", gp32, 8, {-1, 8}, on_x86_64},
    {"r9d", gp32, 9, {-1, 9}, on_x86_64}, {"r10d", gp32, 10, {-1, 10}, on_x86_64},
    {"r11d", gp32, 11, {-1, 11}, on_x86_64}, {"r12d", gp32, 12, {-1, 12}, on_x86_64},
    {"r13d", gp32, 13, {-1, 13}, on_x86_64}, {"r14d", gp32, 14, {-1, 14}, on_x86_64},
    {"r15d", gp32, 15, {-1, 15}, on_x86_64},
    {"rax", gp64, 0, {-1, 0}, on_x86_64}, {"rcx", gp64, 1, {-1, 2}, on_x86_64}, {"rdx", gp64, 2, {-1, 1}, on_x86_64},
    {"rbx", gp64, 3, {-1, 3}, on_x86_64}, {"rsp", gp64, 4, {-1, 7}, on_x86_64}, {"rbp", gp64, 5, {-1, 6}, on_x86_64},
    {"rsi", gp64, 6, {-1, 4}, on_x86_64}, {"rdi", gp64, 7, {-1, 5}, on_x86_64}, {"r8", gp64, 8, {-1, 8}, on_x86_64},
    {"r9", gp64, 9, {-1, 9}, on_x86_64}, {"r10", gp64, 10, {-1, 10}, on_x86_64},
    {"r11", gp64, 11, {-1, 11}, on_x86_64}, {"r12", gp64, 12, {-1, 12}, on_x86_64},
    {"r13", gp64, 13, {-1, 13}, on_x86_64}, {"r14", gp64, 14, {-1, 14}, on_x86_64},
    {"r15", gp64, 15, {-1, 15}, on_x86_64},
    {"es", segment, 0, {40, 50}, on_both}, {"cs", segment, 1, {41, 51}, on_both},
    {"ss", segment, 2, {42, 52}, on_both}, {"ds", segment, 3, {43, 53}, on_both},
    {"fs", segment, 4, {44, 54}, on_both}, {"gs", segment, 5, {45, 55}, on_both},
    {"eip", ip, 0, {-1, 16}, on_x86_64}, {"rip", ip, 0, {-1, 16}, on_x86_64},
    {"st", x87, 0, {11, 33}, on_both}, {"st(0)", x87, 0, {11, 33}, on_both}, {"st(1)", x87, 1, {12, 34}, on_both},
    {"st(2)", x87, 2, {13, 35}, on_both}, {"st(3)", x87, 3, {14, 36}, on_both}, {"st(4)", x87, 4, {15, 37}, on_both},
    {"st(5)", x87, 5, {16, 38}, on_both}, {"st(6)", x87, 6, {17, 39}, on_both}, {"st(7)", x87, 7, {18, 40}, on_both},
    {"mm0", mmx, 0, {29, 41}, on_both}, {"mm1", mmx, 1, {30, 42}, on_both}, {"mm2", mmx, 2, {31, 43}, on_both},
    {"mm3", mmx, 3, {32, 44}, on_both}, {"mm4", mmx, 4, {33, 45}, on_both}, {"mm5", mmx, 5, {34, 46}, on_both},
    {"mm6", mmx, 6, {35, 47}, on_both}, {"mm7", mmx, 7, {36, 48}, on_both},
    {"xmm0", xmm, 0, {21, 17}, on_both}, {"xmm1", xmm, 1, {22, 18}, on_both}, {"xmm2", xmm, 2, {23, 19}, on_both},
    {"xmm3", xmm, 3, {24, 20}, on_both}, {"xmm4", xmm, 4, {25, 21}, on_both}, {"xmm5", xmm, 5, {26, 22}, on_both},
    {"xmm6", xmm, 6, {27, 23}, on_both}, {"xmm7", xmm, 7, {28, 24}, on_both}, {"xmm8", xmm, 8, {-1, 25}, on_x86_64},
    {"xmm9", xmm, 9, {-1, 26}, on_x86_64}, {"xmm10", xmm, 10, {-1, 27}, on_x86_64},
    {"xmm11", xmm, 11, {-1, 28}, on_x86_64}, {"xmm12", xmm, 12, {-1, 29}, on_x86_64},
    {"xmm13", xmm, 13, {-1, 30}, on_x86_64}, {"xmm14", xmm, 14, {-1, 31}, on_x86_64},
    {"xmm15", xmm, 15, {-1, 32}, on_x86_64}, {"xmm16", xmm, 16, {-1, 67}, on_x86_64},
    {"xmm17", xmm, 17, {-1, 68}, on_x86_64}, {"xmm18", xmm, 18, {-1, 69}, on_x86_64},
    {"xmm19", xmm, 19, {-1, 70}, on_x86_64}, {"xmm20", xmm, 20, {-1, 71}, on_x86_64},
    {"xmm21", xmm, 21, {-1, 72}, on_x86_64}, {"xmm22", xmm, 22, {-1, 73}, on_x86_64},
    {"xmm23", xmm, 23, {-1, 74}, on_x86_64}, {"xmm24", xmm, 24, {-1, 75}, on_x86_64},
    {"xmm25", xmm, 25, {-1, 76}, on_x86_64}, {"xmm26", xmm, 26, {-1, 77}, on_x86_64},
    {"xmm27", xmm, 27, {-1, 78}, on_x86_64}, {"xmm28", xmm, 28, {-1, 79}, on_x86_64},
    {"xmm29", xmm, 29, {-1, 80}, on_x86_64}, {"xmm30", xmm, 30, {-1, 81}, on_x86_64},
    {"xmm31", xmm, 31, {-1, 82}, on_x86_64},
    {"ymm0", ymm, 0, {21, 17}, on_both}, {"ymm1", ymm, 1, {22, 18}, on_both}, {"ymm2", ymm, 2, {23, 19}, on_both},
    {"ymm3", ymm, 3, {24, 20}, on_both}, {"ymm4", ymm, 4, {25, 21}, on_both}, {"ymm5", ymm, 5, {26, 22}, on_both},
    {"ymm6", ymm, 6, {27, 23}, on_both}, {"ymm7", ymm, 7, {28, 24}, on_both}, {"ymm8", ymm, 8, {-1, 25}, on_x86_64},
    {"ymm9", ymm, 9, {-1, 26}, on_x86_64}, {"ymm10", ymm, 10, {-1, 27}, on_x86_64},
    {"ymm11", ymm, 11, {-1, 28}, on_x86_64}, {"ymm12", ymm, 12, {-1, 29}, on_x86_64},
    {"ymm13", ymm, 13, {-1, 30}, on_x86_64}, {"ymm14", ymm, 14, {-1, 31}, on_x86_64},
    {"ymm15", ymm, 15, {-1, 32}, on_x86_64}, {"ymm16", ymm, 16, {-1, 67}, on_x86_64},
    {"ymm17", ymm, 17, {-1, 68}, on_x86_64}, {"ymm18", ymm, 18, {-1, 69}, on_x86_64},
    {"ymm19", ymm, 19, {-1, 70}, on_x86_64}, {"ymm20", ymm, 20, {-1, 71}, on_x86_64},
    {"ymm21", ymm, 21, {-1, 72}, on_x86_64}, {"ymm22", ymm, 22, {-1, 73}, on_x86_64},
    {"ymm23", ymm, 23, {-1, 74}, on_x86_64}, {"ymm24", ymm, 24, {-1, 75}, on_x86_64},
    {"ymm25", ymm, 25, {-1, 76}, on_x86_64}, {"ymm26", ymm, 26, {-1, 77}, on_x86_64},
    {"ymm27", ymm, 27, {-1, 78}, on_x86_64}, {"ymm28", ymm, 28, {-1, 79}, on_x86_64},
    {"ymm29", ymm, 29, {-1, 80}, on_x86_64}, {"ymm30", ymm, 30, {-1, 81}, on_x86_64},
    {"ymm31", ymm, 31, {-1, 82}, on_x86_64},
    {"zmm0", zmm, 0, {21, 17}, on_both}, {"zmm1", zmm, 1, {22, 18}, on_both}, {"zmm2", zmm, 2, {23, 19}, on_both},
    {"zmm3", zmm, 3, {24, 20}, on_both}, {"zmm4", zmm, 4, {25, 21}, on_both}, {"zmm5", zmm, 5, {26, 22}, on_both},
    {"zmm6", zmm, 6, {27, 23}, on_both}, {"zmm7", zmm, 7, {28, 24}, on_both}, {"zmm8", zmm, 8, {-1, 25}, on_x86_64},
    {"zmm9", zmm, 9, {-1, 26}, on_x86_64}, {"zmm10", zmm, 10, {-1, 27}, on_x86_64},
    {"zmm11", zmm, 11, {-1, 28}, on_x86_64}, {"zmm12", zmm, 12, {-1, 29}, on_x86_64},
    {"zmm13", zmm, 13, {-1, 30}, on_x86_64}, {"zmm14", zmm, 14, {-1, 31}, on_x86_64},
    {"zmm15", zmm, 15, {-1, 32}, on_x86_64}, {"zmm16", zmm, 16, {-1, 67}, on_x86_64},
    {"zmm17", zmm, 17, {-1, 68}, on_x86_64}, {"zmm18", zmm, 18, {-1, 69}, on_x86_64},
    {"zmm19", zmm, 19, {-1, 70}, on_x86_64}, {"zmm20", zmm, 20, {-1, 71}, on_x86_64},
    {"zmm21", zmm, 21, {-1, 72}, on_x86_64}, {"zmm22", zmm, 22, {-1, 73}, on_x86_64},
    {"zmm23", zmm, 23, {-1, 74}, on_x86_64}, {"zmm24", zmm, 24, {-1, 75}, on_x86_64},
    {"zmm25", zmm, 25, {-1, 76}, on_x86_64}, {"zmm26", zmm, 26, {-1, 77}, on_x86_64},
    {"zmm27", zmm, 27, {-1, 78}, on_x86_64}, {"zmm28", zmm, 28, {-1, 79}, on_x86_64},
    {"zmm29", zmm, 29, {-1, 80}, on_x86_64}, {"zmm30", zmm, 30, {-1, 81}, on_x86_64},
    {"zmm31", zmm, 31, {-1, 82}, on_x86_64},
    {"k0", mask, 0, {93, 118}, on_both}, {"k1", mask, 1, {94, 119}, on_both}, {"k2", mask, 2, {95, 120}, on_both},
    {"k3", mask, 3, {96, 121}, on_both}, {"k4", mask, 4, {97, 122}, on_both}, {"k5", mask, 5, {98, 123}, on_both},
    {"k6", mask, 6, {99, 124}, on_both}, {"k7", mask, 7, {100, 125}, on_both},
    {"cr0", control, 0, {-1, -1}, on_both}, {"cr1", control, 1, {-1, -1}, on_both},
    {"cr2", control, 2, {-1, -1}, on_both}, {"cr3", control, 3, {-1, -1}, on_both},
    {"cr4", control, 4, {-1, -1}, on_both}, {"cr5", control, 5, {-1, -1}, on_both},
    {"cr6", control, 6, {-1, -1}, on_both}, {"cr7", control, 7, {-1, -1}, on_both},
    {"cr8", control, 8, {-1, -1}, on_both}, {"cr9", control, 9, {-1, -1}, on_both},
    {"cr10", control, 10, {-1, -1}, on_both}, {"cr11", control, 11, {-1, -1}, on_both},
    {"cr12", control, 12, {-1, -1}, on_both}, {"cr13", control, 13, {-1, -1}, on_both},
    {"cr14", control, 14, {-1, -1}, on_both}, {"cr15", control, 15, {-1, -1}, on_both},
    {"dr0", debug, 0, {-1, -1}, on_both}, {"dr1", debug, 1, {-1, -1}, on_both}, {"dr2", debug, 2, {-1, -1}, on_both},
    {"dr3", debug, 3, {-1, -1}, on_both}, {"dr4", debug, 4, {-1, -1}, on_both}, {"dr5", debug, 5, {-1, -1}, on_both},
    {"dr6", debug, 6, {-1, -1}, on_both}, {"dr7", debug, 7, {-1, -1}, on_both},
    {"dr8", debug, 8, {-1, -1}, on_x86_64}, {"dr9", debug, 9, {-1, -1}, on_x86_64},
    {"dr10", debug, 10, {-1, -1}, on_x86_64}, {"dr11", debug, 11, {-1, -1}, on_x86_64},
    {"dr12", debug, 12, {-1, -1}, on_x86_64}, {"dr13", debug, 13, {-1, -1}, on_x86_64},
    {"dr14", debug, 14, {-1, -1}, on_x86_64}, {"dr15", debug, 15, {-1, -1}, on_x86_64},
    {"tr0", test, 0, {-1, -1}, on_i386}, {"tr1", test, 1, {-1, -1}, on_i386}, {"tr2", test, 2, {-1, -1}, on_i386},
    {"tr3", test, 3, {-1, -1}, on_i386}, {"tr4", test, 4, {-1, -1}, on_i386}, {"tr5", test, 5, {-1, -1}, on_i386},
    {"tr6", test, 6, {-1, -1}, on_i386}, {"tr7", test, 7, {-1, -1}, on_i386},
    {"bnd0", bound, 0, {-1, -1}, on_both}, {"bnd1", bound, 1, {-1, -1}, on_both},
    {"bnd2", bound, 2, {-1, -1}, on_both}, {"bnd3", bound, 3, {-1, -1}, on_both},
  });
}();

// The row of name on machine m, or null.
const register_row* find_register(std::string_view name, const machine& m);

}  // namespace quorvex::x86
