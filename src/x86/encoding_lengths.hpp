// How many bytes gas encodes an i386 instruction in, by the form of its
// operands: the opcode bytes of each mnemonic class (a table by NASM's word),
// the ModRM, SIB and displacement bytes of a memory operand, and the size
// gas picks for an immediate. Exact for the forms compilers write; for the
// others a [least, most] bound, the architectural [1, 15] where nothing is
// known. The bounds let a pass prove a jump's short or near form.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace quorvex::x86 {

struct length_bounds {
  std::uint8_t least = 1;
  std::uint8_t most = 15;

  constexpr bool exact() const { return least == most; }
  constexpr length_bounds operator+(length_bounds other) const {
    return {static_cast<std::uint8_t>(least + other.least), static_cast<std::uint8_t>(most + other.most)};
  }
  constexpr bool operator==(const length_bounds&) const = default;
};

// Any one instruction.
inline constexpr length_bounds ANY_INSTRUCTION{1, 15};

// A displacement or an immediate as gas sizes it when it reads the line.
enum class value_size : std::uint8_t {
  none,      // no displacement written
  constant,  // a number: its value decides
  symbolic,  // a name gas does not know the value of yet: 32 bits
  unknown,   // an expression gas may or may not fold: 8 or 32 bits
};

struct value_form {
  value_size size = value_size::none;
  std::int64_t value = 0;  // for constant
};

// A 32-bit memory operand: base and index as register numbers (esp 4, ebp 5), -1 for none.
struct memory_form {
  int base = -1;
  int index = -1;
  value_form displacement;
};

inline constexpr int ESP = 4;
inline constexpr int EBP = 5;

constexpr bool fits_signed_byte(std::int64_t v) { return v >= -128 && v <= 127; }

// The ModRM byte, SIB byte and displacement of a memory operand.
constexpr length_bounds memory_length(const memory_form& m) {
  const value_form& d = m.displacement;
  if (m.base < 0) {
    // Only a 32-bit displacement stands without a base; an index makes a SIB.
    std::uint8_t bytes = static_cast<std::uint8_t>(m.index < 0 ? 5 : 6);
    return {bytes, bytes};
  }
  std::uint8_t sib = (m.index >= 0 || m.base == ESP) ? 1 : 0;
  std::uint8_t base = static_cast<std::uint8_t>(1 + sib);
  // No displacement needs one byte of zero with ebp as the base.
  std::uint8_t none = m.base == EBP ? 1 : 0;
  switch (d.size) {
    case value_size::none:
      return {static_cast<std::uint8_t>(base + none), static_cast<std::uint8_t>(base + none)};
    case value_size::constant: {
      std::uint8_t bytes = d.value == 0 ? none : fits_signed_byte(d.value) ? 1 : 4;
      return {static_cast<std::uint8_t>(base + bytes), static_cast<std::uint8_t>(base + bytes)};
    }
    case value_size::symbolic:
      return {static_cast<std::uint8_t>(base + 4), static_cast<std::uint8_t>(base + 4)};
    case value_size::unknown:
      return {static_cast<std::uint8_t>(base + none), static_cast<std::uint8_t>(base + 4)};
  }
  return {base, static_cast<std::uint8_t>(base + 4)};
}

// The value an immediate of `size` bytes holds, sign-extended from that size
// (gas takes $0xffffffff in a 32-bit operation as -1).
constexpr std::int64_t as_signed(std::int64_t v, int size) {
  if (size >= 8) return v;
  std::uint64_t bits = static_cast<std::uint64_t>(v) & ((std::uint64_t{1} << (8 * size)) - 1);
  std::uint64_t sign = std::uint64_t{1} << (8 * size - 1);
  return static_cast<std::int64_t>(bits ^ sign) - static_cast<std::int64_t>(sign);
}

// The bytes of an immediate of an operation of `size` bytes that has a
// sign-extended 8-bit form: one where gas knows the value fits, else the full size.
constexpr length_bounds immediate_with_byte_form(const value_form& v, int size) {
  std::uint8_t full = static_cast<std::uint8_t>(std::min(size, 4));
  if (size == 1) return {1, 1};
  switch (v.size) {
    case value_size::constant: {
      std::uint8_t bytes = fits_signed_byte(as_signed(v.value, size)) ? 1 : full;
      return {bytes, bytes};
    }
    case value_size::unknown:
      return {1, full};
    default:
      return {full, full};
  }
}

// The classes of encoding the table tells apart. Each says how the operands
// add to the opcode bytes of the row.
enum class encoding : std::uint8_t {
  arithmetic,    // add or adc sbb and sub xor cmp: 00-3D, 80/81/83
  test,          // 84/85, A8/A9, F6/F7 /0
  move,          // 88-8B, 8C/8E, A0-A3, B0-BF, C6/C7
  modrm,         // opcode bytes, then ModRM: lea, movzx, cmovCC, setCC, bsf, ...
  bit_test,      // bt bts btr btc: 0F A3 /r or 0F BA /n ib
  group3,        // not neg mul div idiv: F6/F7 /n
  multiply,      // imul: F6/F7 /5, 0F AF, 6B/69
  shift,         // D0-D3 /n, C0/C1 /n ib
  double_shift,  // shld shrd: 0F A4/A5, AC/AD
  increment,     // inc dec: 40+r, FE/FF /n
  exchange,      // xchg: 90+r with the accumulator, 86/87
  push,          // 50+r, 6A/68, FF /6, segment pushes
  pop,           // 58+r, 8F /0, segment pops
  fixed,         // no operands: the row's bytes (ret with a count adds two)
  x87,           // D8-DF: ModRM with memory, two bytes with registers or none
  x87_waiting,   // the same after 9B (fstsw, fstcw, ...)
  call,          // E8 rel32, FF /2
  jump,          // EB/E9 rel, FF /4
  conditional,   // 7x rel8, 0F 8x rel32
  short_only,    // jecxz, loop...: 2 bytes
  sse,           // legacy SSE: the row's bytes count the prefix and escape; ModRM follows
};

struct length_row {
  std::string_view nasm;  // NASM's word, sorted
  encoding form;
  std::uint8_t bytes;     // the opcode bytes (with a mandatory prefix and escape), or the whole for fixed
};

// Sorted by word. Condition-code words (jCC, setCC, cmovCC) are found by their stems.
inline constexpr length_row LENGTH_ROWS[] = {
    {"adc", encoding::arithmetic, 1},    {"add", encoding::arithmetic, 1},    {"addps", encoding::sse, 2},
    {"addsd", encoding::sse, 3},         {"addss", encoding::sse, 3},         {"and", encoding::arithmetic, 1},
    {"andnpd", encoding::sse, 3},        {"andnps", encoding::sse, 2},        {"andpd", encoding::sse, 3},
    {"andps", encoding::sse, 2},         {"bsf", encoding::modrm, 2},         {"bsr", encoding::modrm, 2},
    {"bswap", encoding::fixed, 2},       {"bt", encoding::bit_test, 2},       {"btc", encoding::bit_test, 2},
    {"btr", encoding::bit_test, 2},      {"bts", encoding::bit_test, 2},      {"call", encoding::call, 1},
    {"cbw", encoding::fixed, 2},         {"cdq", encoding::fixed, 1},         {"cdqe", encoding::fixed, 2},
    {"clc", encoding::fixed, 1},
    {"cld", encoding::fixed, 1},         {"cmc", encoding::fixed, 1},         {"cmp", encoding::arithmetic, 1},
    {"cmpxchg", encoding::modrm, 2},     {"comisd", encoding::sse, 3},        {"comiss", encoding::sse, 2},
    {"cpuid", encoding::fixed, 2},       {"cqo", encoding::fixed, 2},       {"cvtsd2si", encoding::sse, 3},      {"cvtsd2ss", encoding::sse, 3},
    {"cvtsi2sd", encoding::sse, 3},      {"cvtsi2ss", encoding::sse, 3},      {"cvtss2sd", encoding::sse, 3},
    {"cvtss2si", encoding::sse, 3},      {"cvttsd2si", encoding::sse, 3},     {"cvttss2si", encoding::sse, 3},
    {"cwd", encoding::fixed, 2},         {"cwde", encoding::fixed, 1},        {"dec", encoding::increment, 1},
    {"div", encoding::group3, 1},        {"divpd", encoding::sse, 3},         {"divps", encoding::sse, 2},
    {"divsd", encoding::sse, 3},         {"divss", encoding::sse, 3},         {"endbr32", encoding::fixed, 4},
    {"endbr64", encoding::fixed, 4},
    {"fabs", encoding::x87, 2},          {"fadd", encoding::x87, 2},          {"faddp", encoding::x87, 2},
    {"fchs", encoding::x87, 2},          {"fcom", encoding::x87, 2},          {"fcomi", encoding::x87, 2},
    {"fcomip", encoding::x87, 2},        {"fcomp", encoding::x87, 2},         {"fcompp", encoding::x87, 2},
    {"fcos", encoding::x87, 2},          {"fdiv", encoding::x87, 2},          {"fdivp", encoding::x87, 2},
    {"fdivr", encoding::x87, 2},         {"fdivrp", encoding::x87, 2},        {"fiadd", encoding::x87, 2},
    {"fidiv", encoding::x87, 2},         {"fidivr", encoding::x87, 2},        {"fild", encoding::x87, 2},
    {"fimul", encoding::x87, 2},         {"fist", encoding::x87, 2},          {"fistp", encoding::x87, 2},
    {"fisttp", encoding::x87, 2},        {"fisub", encoding::x87, 2},         {"fisubr", encoding::x87, 2},
    {"fld", encoding::x87, 2},           {"fld1", encoding::x87, 2},          {"fldcw", encoding::x87, 2},
    {"fldz", encoding::x87, 2},          {"fmul", encoding::x87, 2},          {"fmulp", encoding::x87, 2},
    {"fnstcw", encoding::x87, 2},        {"fnstsw", encoding::x87, 2},        {"fprem", encoding::x87, 2},
    {"frndint", encoding::x87, 2},       {"fsin", encoding::x87, 2},          {"fsqrt", encoding::x87, 2},
    {"fst", encoding::x87, 2},           {"fstcw", encoding::x87_waiting, 2}, {"fstp", encoding::x87, 2},
    {"fstsw", encoding::x87_waiting, 2}, {"fsub", encoding::x87, 2},          {"fsubp", encoding::x87, 2},
    {"fsubr", encoding::x87, 2},         {"fsubrp", encoding::x87, 2},        {"fucom", encoding::x87, 2},
    {"fucomi", encoding::x87, 2},        {"fucomip", encoding::x87, 2},       {"fucomp", encoding::x87, 2},
    {"fucompp", encoding::x87, 2},       {"fxam", encoding::x87, 2},          {"fxch", encoding::x87, 2},
    {"hlt", encoding::fixed, 1},         {"idiv", encoding::group3, 1},       {"imul", encoding::multiply, 1},
    {"inc", encoding::increment, 1},     {"int3", encoding::fixed, 1},        {"jcxz", encoding::short_only, 3},
    {"jecxz", encoding::short_only, 2},  {"jmp", encoding::jump, 1},          {"lahf", encoding::fixed, 1},
    {"lea", encoding::modrm, 1},         {"leave", encoding::fixed, 1},       {"loop", encoding::short_only, 2},
    {"loope", encoding::short_only, 2},  {"loopne", encoding::short_only, 2}, {"loopnz", encoding::short_only, 2},
    {"loopz", encoding::short_only, 2},  {"lzcnt", encoding::modrm, 3},       {"maxsd", encoding::sse, 3},
    {"maxss", encoding::sse, 3},         {"minsd", encoding::sse, 3},         {"minss", encoding::sse, 3},
    {"mov", encoding::move, 1},          {"movapd", encoding::sse, 3},        {"movaps", encoding::sse, 2},
    {"movd", encoding::sse, 3},          {"movdqa", encoding::sse, 3},        {"movdqu", encoding::sse, 3},
    {"movmskpd", encoding::sse, 3},      {"movmskps", encoding::sse, 2},      {"movsd", encoding::sse, 3},
    {"movss", encoding::sse, 3},         {"movsx", encoding::modrm, 2},
    {"movsxd", encoding::modrm, 1},       {"movupd", encoding::sse, 3},
    {"movups", encoding::sse, 2},        {"movzx", encoding::modrm, 2},       {"mul", encoding::group3, 1},
    {"mulpd", encoding::sse, 3},         {"mulps", encoding::sse, 2},         {"mulsd", encoding::sse, 3},
    {"mulss", encoding::sse, 3},         {"neg", encoding::group3, 1},        {"nop", encoding::fixed, 1},
    {"not", encoding::group3, 1},
    {"or", encoding::arithmetic, 1},     {"orpd", encoding::sse, 3},          {"orps", encoding::sse, 2},
    {"pause", encoding::fixed, 2},       {"pop", encoding::pop, 1},           {"popcnt", encoding::modrm, 3},
    {"popfd", encoding::fixed, 1},       {"push", encoding::push, 1},         {"pushfd", encoding::fixed, 1},
    {"pxor", encoding::sse, 3},          {"rcl", encoding::shift, 1},         {"rcr", encoding::shift, 1},
    {"rdtsc", encoding::fixed, 2},       {"ret", encoding::fixed, 1},         {"rol", encoding::shift, 1},
    {"ror", encoding::shift, 1},         {"sahf", encoding::fixed, 1},        {"sal", encoding::shift, 1},
    {"sar", encoding::shift, 1},         {"sbb", encoding::arithmetic, 1},    {"shl", encoding::shift, 1},
    {"shld", encoding::double_shift, 2}, {"shr", encoding::shift, 1},         {"shrd", encoding::double_shift, 2},
    {"sqrtsd", encoding::sse, 3},        {"sqrtss", encoding::sse, 3},        {"stc", encoding::fixed, 1},
    {"std", encoding::fixed, 1},         {"sub", encoding::arithmetic, 1},    {"subpd", encoding::sse, 3},
    {"subps", encoding::sse, 2},         {"subsd", encoding::sse, 3},         {"subss", encoding::sse, 3},
    {"test", encoding::test, 1},         {"tzcnt", encoding::modrm, 3},       {"ucomisd", encoding::sse, 3},
    {"ucomiss", encoding::sse, 2},       {"ud2", encoding::fixed, 2},         {"unpcklpd", encoding::sse, 3},
    {"unpcklps", encoding::sse, 2},      {"vzeroupper", encoding::fixed, 3},      {"xadd", encoding::modrm, 2},        {"xchg", encoding::exchange, 1},
    {"xor", encoding::arithmetic, 1},    {"xorpd", encoding::sse, 3},         {"xorps", encoding::sse, 2},
};

constexpr bool rows_sorted() {
  for (std::size_t i = 1; i < std::size(LENGTH_ROWS); ++i) {
    if (!(LENGTH_ROWS[i - 1].nasm < LENGTH_ROWS[i].nasm)) return false;
  }
  return true;
}
// Sorted, so that a reader finds a word and no word has two rows.
static_assert(rows_sorted());

// Words made of a stem and a condition code.
inline constexpr length_row CONDITIONAL_JUMP{"j", encoding::conditional, 1};
inline constexpr length_row SET_ON_CONDITION{"set", encoding::modrm, 2};
inline constexpr length_row MOVE_ON_CONDITION{"cmov", encoding::modrm, 2};

// The row of the NASM word stem then letter ("stos" "d"), or null: the
// word is hashed in its pieces, never built.
const length_row* find_length_row(std::string_view stem, std::string_view letter = {});

}  // namespace quorvex::x86
