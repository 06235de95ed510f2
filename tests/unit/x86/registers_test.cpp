// The register table: every row found by its name on the machines that have
// it and on no other, and the DWARF numbers held against what gcc's CFI writes.
#include "x86/registers.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace quorvex::x86 {
namespace {

TEST(Registers, EveryRowIsFoundOnItsMachinesOnly) {
  std::set<std::string_view> names;
  for (const register_row& row : REGISTERS) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " stands twice";
    for (const machine* m : {&I386, &X86_64}) {
      const register_row* found = find_register(row.name, *m);
      if (has(row.on, *m)) {
        EXPECT_EQ(found, &row) << row.name << " on " << m->name;
      } else {
        EXPECT_EQ(found, nullptr) << row.name << " on " << m->name;
      }
    }
  }
}

struct named_register {
  std::string_view name;
  register_class kind;
  int number;
  machines on;
};

// A few of each kind, as gas's manual and the psABIs have them.
constexpr named_register NAMED[] = {
    {"eax", register_class::gp32, 0, on_both},     {"edi", register_class::gp32, 7, on_both},
    {"ah", register_class::gp8, 4, on_both},       {"sil", register_class::gp8_rex, 6, on_x86_64},
    {"r8b", register_class::gp8_rex, 8, on_x86_64}, {"r15w", register_class::gp16, 15, on_x86_64},
    {"r12d", register_class::gp32, 12, on_x86_64}, {"rsp", register_class::gp64, 4, on_x86_64},
    {"gs", register_class::segment, 5, on_both},   {"rip", register_class::ip, 0, on_x86_64},
    {"st", register_class::x87, 0, on_both},       {"st(7)", register_class::x87, 7, on_both},
    {"mm3", register_class::mmx, 3, on_both},      {"xmm7", register_class::xmm, 7, on_both},
    {"xmm8", register_class::xmm, 8, on_x86_64},   {"zmm31", register_class::zmm, 31, on_x86_64},
    {"k7", register_class::mask, 7, on_both},      {"cr4", register_class::control, 4, on_both},
    {"cr8", register_class::control, 8, on_both}, {"dr7", register_class::debug, 7, on_both},     {"dr8", register_class::debug, 8, on_x86_64},
    {"tr6", register_class::test, 6, on_i386},     {"bnd3", register_class::bound, 3, on_both},
};

TEST(Registers, NamesTellKindNumberAndMachines) {
  for (const named_register& c : NAMED) {
    SCOPED_TRACE(c.name);
    const register_row* row = find_register(c.name, has(c.on, I386) ? I386 : X86_64);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, c.kind);
    EXPECT_EQ(row->number, c.number);
    EXPECT_EQ(row->on, c.on);
  }
  for (std::string_view unknown : {"", "exx", "st(8)", "st(", "xmm32", "k8", "r16", "eaxx", "averylongname", "EAX"}) {
    EXPECT_EQ(find_register(unknown, X86_64), nullptr) << unknown;
    EXPECT_EQ(find_register(unknown, I386), nullptr) << unknown;
  }
}

// gcc -g -m32 writes ".cfi_offset 5" for %ebp, 3 for %ebx, 6 for %esi, 7 for
// %edi and ".cfi_def_cfa 4" for %esp; -m64 writes 6 for %rbp, 3 for %rbx, 12
// to 15 for %r12..%r15 and 7 for %rsp. A part of a register has its number.
struct dwarf_case {
  std::string_view name;
  const machine* m;
  int dwarf;
};

TEST(Registers, DwarfNumbersAreThoseOfGccsCfi) {
  const dwarf_case cases[] = {
      {"ebp", &I386, 5},    {"ebx", &I386, 3},    {"esi", &I386, 6},   {"edi", &I386, 7},   {"esp", &I386, 4},
      {"bl", &I386, 3},     {"bp", &I386, 5},     {"rbp", &X86_64, 6}, {"rbx", &X86_64, 3}, {"r12", &X86_64, 12},
      {"r15", &X86_64, 15}, {"rsp", &X86_64, 7},  {"ebp", &X86_64, 6}, {"rdx", &X86_64, 1}, {"rcx", &X86_64, 2},
      {"rsi", &X86_64, 4},  {"rdi", &X86_64, 5},  {"rip", &X86_64, X86_64.dwarf_return_column},
      {"xmm0", &I386, 21},  {"xmm0", &X86_64, 17}, {"xmm16", &X86_64, 67}, {"st(0)", &I386, 11},
      {"st(0)", &X86_64, 33}, {"k0", &X86_64, 118}, {"cr0", &I386, -1},
  };
  for (const dwarf_case& c : cases) {
    const register_row* row = find_register(c.name, *c.m);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->dwarf[c.m->column], c.dwarf) << c.name << " on " << c.m->name;
  }
}

}  // namespace
}  // namespace quorvex::x86
