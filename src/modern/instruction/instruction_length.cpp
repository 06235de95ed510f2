#include "modern/instruction/instruction_length.hpp"

#include <algorithm>
#include <optional>

#include "modern/text/arguments.hpp"
#include "modern/text/gas_characters.hpp"

namespace quorvex::modern {
namespace {

// The symbols a gas expression names, up to 2: names other than '.' alone,
// and numeric labels' references ("1b"); a number ("0x70") names none.
std::uint8_t symbols_named(std::string_view text) {
  std::uint8_t count = 0;
  for (std::size_t at = 0; at < text.size() && count < 2;) {
    std::string_view rest = text.substr(at);
    std::size_t length = is_digit(rest.front()) ? 1 : name_length(rest);
    if (length == 0) {
      ++at;
      continue;
    }
    while (length < rest.size() && is_symbol_char(rest[length])) ++length;
    std::string_view word = rest.substr(0, length);
    if (is_digit(word.front()) ? is_numeric_label_reference(word) : word != ".") ++count;
    at += length;
  }
  return count;
}

using x86::encoding;
using x86::length_bounds;
using x86::value_form;
using x86::value_size;

constexpr length_bounds bytes(int n) { return {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n)}; }

// The general registers in encoding order: a memory operand's base and index.
constexpr std::string_view GENERAL32[] = {"eax", "ecx", "edx", "ebx", "esp", "ebp", "esi", "edi"};

int general32_number(std::string_view name) {
  // Each is 'e' and two letters: those two tell them apart.
  if (name.size() != 3 || name[0] != 'e') return -1;
  for (std::size_t i = 0; i < std::size(GENERAL32); ++i) {
    if (GENERAL32[i][1] == name[1] && GENERAL32[i][2] == name[2]) return static_cast<int>(i);
  }
  return -1;
}

// The number of a base or index register in an address of the machine's own
// width (REX's bit included), or -1: a narrower one takes an address-size
// prefix, which the bounds leave unknown.
int address_register_number(std::string_view name, const x86::machine& m) {
  if (m.bits == 32) return general32_number(name);
  const x86::register_row* row = x86::find_register(name, m);
  return row != nullptr && row->kind == x86::register_class::gp64 ? row->number : -1;
}

// "sym(%rip)": ModRM and a 32-bit displacement, no SIB.
bool is_rip_relative(const att_operand& op) {
  return op.kind == operand_kind::memory && op.base.length == 3 && op.base.view() == "rip";
}

bool is_register(const att_operand& op) { return op.kind == operand_kind::reg; }

// What a register operand is, as far as an instruction's length goes.
enum class length_class : std::uint8_t { none, general8, general16, general32, general64, segment, x87, vector, mask, other };

length_class length_class_of(const att_operand& op) {
  if (!is_register(op) || op.reg_row == nullptr) return length_class::none;
  switch (op.reg_row->kind) {
    case x86::register_class::gp8:
    case x86::register_class::gp8_rex: return length_class::general8;
    case x86::register_class::gp16: return length_class::general16;
    case x86::register_class::gp32: return length_class::general32;
    case x86::register_class::gp64: return length_class::general64;
    case x86::register_class::segment: return length_class::segment;
    case x86::register_class::x87: return length_class::x87;
    case x86::register_class::mmx:
    case x86::register_class::xmm:
    case x86::register_class::ymm:
    case x86::register_class::zmm: return length_class::vector;
    case x86::register_class::mask: return length_class::mask;
    default: return length_class::other;
  }
}
bool is_memory(const att_operand& op) { return op.kind == operand_kind::memory || op.kind == operand_kind::bare; }
bool is_immediate(const att_operand& op) { return op.kind == operand_kind::immediate; }
bool is_general(const att_operand& op) {
  length_class kind = length_class_of(op);
  return kind == length_class::general8 || kind == length_class::general16 || kind == length_class::general32 ||
         kind == length_class::general64;
}
// al, ax, eax: the general registers numbered 0.
bool is_accumulator(const att_operand& op) { return is_general(op) && op.reg_row->number == 0; }

int register_bytes(const att_operand& op) {
  switch (length_class_of(op)) {
    case length_class::general8: return 1;
    case length_class::general16: return 2;
    case length_class::general32: return 4;
    case length_class::general64: return 8;
    default: return 0;
  }
}

class length_reader {
 public:
  length_reader(std::span<const att_operand> operands, statement_context& ctx)
      : operands_(operands), ctx_(ctx), machine_(*ctx.format().machine) {}

  const x86::machine& machine() const { return machine_; }

  bool asked_names() const { return asked_names_; }
  bool unknown() const { return unknown_; }

  // How gas sizes a displacement or immediate when it reads the line: a
  // number by its value; a name (with a relocation, or without a value yet)
  // in 32 bits; anything else, or a name .set gave a value, either way.
  value_form value_of(std::string_view text) {
    if (text.empty()) return {};
    if (std::optional<std::int64_t> number = plain_integer(text)) return {value_size::constant, *number};
    std::size_t name = 0;
    while (name < text.size() && (name == 0 ? is_symbol_start(text[name]) : is_symbol_char(text[name]))) ++name;
    if (name == 0) return {value_size::unknown, 0};
    std::string_view rest = text.substr(name);
    if (rest.starts_with('@')) {
      std::size_t reloc = 1;
      while (reloc < rest.size() && is_symbol_char(rest[reloc])) ++reloc;
      rest.remove_prefix(reloc);
    } else {
      asked_names_ = true;
      if (ctx_.has_value(text.substr(0, name))) return {value_size::unknown, 0};
    }
    if (!rest.empty() && !((rest.front() == '+' || rest.front() == '-') && plain_integer(rest.substr(1)))) {
      return {value_size::unknown, 0};
    }
    return {value_size::symbolic, 0};
  }

  // ModRM, SIB and displacement of a memory operand, or a register's ModRM.
  length_bounds rm(const att_operand& op) {
    if (is_register(op)) return bytes(1);
    x86::memory_form form;
    form.displacement = value_of(op.expression);
    if (is_rip_relative(op)) return bytes(5);
    if (op.kind == operand_kind::memory) {
      if (!op.base.empty()) form.base = address_register_number(op.base, machine_);
      if (!op.index.empty()) form.index = address_register_number(op.index, machine_);
      if ((!op.base.empty() && form.base < 0) || (!op.index.empty() && form.index < 0)) unknown_ = true;
      // REX's bit of a register does not change the ModRM and SIB rules.
      if (form.base >= 0) form.base &= 7;
      if (form.index >= 0) form.index &= 7;
      // gas writes "(,%eax,1)" as it stands or as a base; the shorter is a base's.
      if (form.base < 0 && form.index >= 0 && std::string_view(op.scale) == "1") {
        x86::memory_form as_base = form;
        as_base.base = form.index;
        as_base.index = -1;
        return {x86::memory_length(as_base).least, x86::memory_length(form).most};
      }
    }
    // An absolute address in 64-bit code takes a SIB (ModRM alone would be %rip's).
    if (machine_.bits == 64 && form.base < 0 && form.index < 0) return bytes(6);
    return x86::memory_length(form);
  }

  // The segment override of a memory operand: gas leaves out the one the address has anyway.
  length_bounds segment(const att_operand& op) const {
    if (op.kind != operand_kind::memory || op.segment.empty()) return bytes(0);
    std::string_view name = op.segment;
    if (name == "ds" || name == "ss") return {0, 1};
    return bytes(1);
  }

  // The memory operand's bytes if there is one, else a register's ModRM.
  length_bounds rm_of_any() {
    for (const att_operand& op : operands_) {
      if (is_memory(op)) return rm(op) + segment(op);
    }
    return bytes(1);
  }

  const att_operand* immediate() const {
    for (const att_operand& op : operands_) {
      if (is_immediate(op)) return &op;
    }
    return nullptr;
  }

  bool has_memory() const {
    return std::any_of(operands_.begin(), operands_.end(), [](const att_operand& op) { return is_memory(op); });
  }

 private:
  std::span<const att_operand> operands_;
  statement_context& ctx_;
  const x86::machine& machine_;
  bool asked_names_ = false;
  bool unknown_ = false;
};

length_bounds either(length_bounds a, length_bounds b) {
  return {std::min(a.least, b.least), std::max(a.most, b.most)};
}

// The operation's size in bytes: its letter's, else its general registers'.
int operation_size(const mnemonic_facts& facts, std::span<const att_operand> operands) {
  if (facts.size != 0 && facts.family == x86::letter_family::integer) return facts.size;
  for (auto op = operands.rbegin(); op != operands.rend(); ++op) {
    if (int size = register_bytes(*op)) return size;
  }
  return 4;
}

// An immediate with an 8-bit sign-extended form beside the full one: the
// bytes of "opcode, r/m, imm8" or of the full form, which for the
// accumulator may be the short "opcode, imm".
length_bounds byte_or_full(length_reader& read, const att_operand& imm, const att_operand& target, int size,
                           bool accumulator_form) {
  length_bounds value = x86::immediate_with_byte_form(read.value_of(imm.expression), size);
  length_bounds r = read.rm(target) + read.segment(target);
  std::uint8_t full = static_cast<std::uint8_t>(std::min(size, 4));
  length_bounds byte_form = bytes(1) + r + bytes(1);
  length_bounds full_form = accumulator_form && is_accumulator(target) ? bytes(1 + full) : bytes(1) + r + bytes(full);
  if (value.most == 1) return byte_form;
  if (value.least == full) return full_form;
  return either(byte_form, full_form);
}

length_bounds integer_length(const x86::length_row& row, const mnemonic_facts& facts,
                             std::span<const att_operand> ops, length_reader& read, bool& unknown) {
  int size = operation_size(facts, ops);
  length_bounds operand_prefix = bytes(size == 2 ? 1 : 0);
  std::size_t n = ops.size();
  const att_operand* imm = read.immediate();
  switch (row.form) {
    case encoding::arithmetic:
      if (n != 2) break;
      if (imm == &ops[0]) {
        if (size == 1) {
          if (is_accumulator(ops[1])) return bytes(2);
          return bytes(2) + read.rm(ops[1]) + read.segment(ops[1]);
        }
        return operand_prefix + byte_or_full(read, ops[0], ops[1], size, true);
      }
      if (imm != nullptr) break;
      return operand_prefix + bytes(1) + read.rm_of_any();
    case encoding::test:
      if (n != 2) break;
      if (imm == &ops[0]) {
        int full = std::min(size, 4);
        if (is_accumulator(ops[1])) return operand_prefix + bytes(1 + full);
        return operand_prefix + bytes(1 + full) + read.rm(ops[1]) + read.segment(ops[1]);
      }
      if (imm != nullptr) break;
      return operand_prefix + bytes(1) + read.rm_of_any();
    case encoding::move: {
      if (n != 2) break;
      const att_operand& from = ops[0];
      const att_operand& to = ops[1];
      if (is_immediate(from)) {
        int full = std::min(size, 4);
        if (is_general(to) && size == 8) {
          // The sign-extended form (ModRM, 32 bits), or gas's whole 64 bits for a number beyond them.
          value_form value = read.value_of(from.expression);
          bool whole = value.size == value_size::constant && (value.value < INT32_MIN || value.value > INT32_MAX);
          return bytes(whole ? 9 : 6);
        }
        if (is_general(to)) return operand_prefix + bytes(1 + full);
        if (!is_memory(to)) break;
        return operand_prefix + bytes(1 + full) + read.rm(to) + read.segment(to);
      }
      auto moffs = [](const att_operand& reg, const att_operand& mem) {
        return is_accumulator(reg) && (mem.kind == operand_kind::bare ||
                                       (mem.kind == operand_kind::memory && mem.base.empty() && mem.index.empty()));
      };
      // x86-64's moffs forms take a 64-bit address (movabs); gas writes a ModRM for the rest.
      bool has_moffs = read.machine().bits == 32;
      if (has_moffs && ((is_register(from) && is_memory(to) && moffs(from, to)) ||
                        (is_memory(from) && is_register(to) && moffs(to, from)))) {
        const att_operand& mem = is_memory(from) ? from : to;
        return operand_prefix + bytes(5) + read.segment(mem);
      }
      for (const att_operand& op : ops) {
        if (is_register(op) && !is_general(op) && length_class_of(op) != length_class::segment) unknown = true;
      }
      // A segment register's move takes no operand-size prefix from gas.
      bool segment = length_class_of(ops[0]) == length_class::segment || length_class_of(ops[1]) == length_class::segment;
      if (segment && (is_immediate(from) || is_immediate(to))) break;
      return (segment ? bytes(0) : operand_prefix) + bytes(1) + read.rm_of_any();
    }
    case encoding::modrm:
      if (imm != nullptr || n == 0 || n > 2) break;
      return operand_prefix + bytes(row.bytes) + read.rm_of_any();
    case encoding::bit_test:
      if (n != 2) break;
      return operand_prefix + bytes(row.bytes + (imm != nullptr ? 1 : 0)) + read.rm(ops[1]) + read.segment(ops[1]);
    case encoding::group3:
      if (n != 1 || imm != nullptr) break;
      return operand_prefix + bytes(1) + read.rm_of_any();
    case encoding::multiply:
      if (imm == nullptr) {
        if (n == 1) return operand_prefix + bytes(1) + read.rm_of_any();
        if (n == 2) return operand_prefix + bytes(2) + read.rm_of_any();
        break;
      }
      if (imm != &ops[0] || n < 2 || n > 3) break;
      return operand_prefix + byte_or_full(read, ops[0], ops[1], size, false);
    case encoding::shift:
      if (n == 1) return operand_prefix + bytes(1) + read.rm_of_any();
      if (n != 2) break;
      if (imm == &ops[0]) {
        value_form count = read.value_of(ops[0].expression);
        length_bounds by_one = bytes(1) + read.rm(ops[1]) + read.segment(ops[1]);
        if (count.size == value_size::constant) return operand_prefix + by_one + bytes(count.value == 1 ? 0 : 1);
        return operand_prefix + by_one + length_bounds{0, 1};
      }
      if (imm != nullptr) break;
      return operand_prefix + bytes(1) + read.rm(ops[1]) + read.segment(ops[1]);
    case encoding::double_shift:
      if (n < 2 || n > 3) break;
      return operand_prefix + bytes(row.bytes + (imm != nullptr ? 1 : 0)) + read.rm(ops[n - 1]) + read.segment(ops[n - 1]);
    case encoding::increment:
      if (n != 1 || imm != nullptr) break;
      // 40+r and 48+r are REX prefixes in 64-bit code, which has only the ModRM form.
      if (is_general(ops[0]) && size != 1 && read.machine().bits == 32) return operand_prefix + bytes(1);
      return operand_prefix + bytes(1) + read.rm_of_any();
    case encoding::exchange:
      if (n != 2 || imm != nullptr) break;
      if (size != 1 && is_general(ops[0]) && is_general(ops[1]) && (is_accumulator(ops[0]) || is_accumulator(ops[1]))) {
        return operand_prefix + bytes(1);
      }
      return operand_prefix + bytes(1) + read.rm_of_any();
    case encoding::push:
    case encoding::pop: {
      if (n != 1) break;
      const att_operand& op = ops[0];
      if (length_class_of(op) == length_class::segment) {
        std::string_view name = op.reg;
        return operand_prefix + bytes(name == "fs" || name == "gs" ? 2 : 1);
      }
      if (is_general(op)) return operand_prefix + bytes(1);
      if (is_immediate(op)) {
        if (row.form == encoding::pop) break;
        int push_size = facts.size != 0 ? facts.size : 4;
        length_bounds value = x86::immediate_with_byte_form(read.value_of(op.expression), push_size);
        return bytes(push_size == 2 ? 1 : 0) + bytes(1) + value;
      }
      if (!is_memory(op)) break;
      return operand_prefix + bytes(1) + read.rm(op) + read.segment(op);
    }
    case encoding::fixed:
      if (facts.size == 2) break;  // retw, nopw: gas's 16-bit forms
      if (n == 0) return bytes(row.bytes) + (row.nasm == "cbw" || row.nasm == "cwd" ? bytes(0) : operand_prefix);
      // ret $N; bswap %reg.
      if (n == 1 && imm != nullptr && row.nasm == "ret") return bytes(3);
      if (n == 1 && row.nasm == "bswap" && is_general(ops[0])) return bytes(row.bytes);
      break;
    case encoding::x87:
    case encoding::x87_waiting: {
      length_bounds waiting = bytes(row.form == encoding::x87_waiting ? 1 : 0);
      if (imm != nullptr) break;
      if (read.has_memory()) return waiting + bytes(1) + read.rm_of_any();
      return waiting + bytes(2);
    }
    case encoding::sse: {
      bool vector = false;
      for (const att_operand& op : ops) {
        if (length_class_of(op) == length_class::vector) {
          std::string_view name = op.reg;
          if (!name.starts_with("xmm") || !op.decorations.empty()) return x86::ANY_INSTRUCTION;
          vector = true;
        }
        if (op.kind == operand_kind::rounding || (is_register(op) && !is_general(op) && length_class_of(op) != length_class::vector)) {
          return x86::ANY_INSTRUCTION;
        }
      }
      if (!vector) break;
      return bytes(row.bytes + (imm != nullptr ? 1 : 0)) + read.rm_of_any();
    }
    case encoding::call:
    case encoding::jump:
    case encoding::conditional:
    case encoding::short_only:
      break;
  }
  unknown = true;
  return x86::ANY_INSTRUCTION;
}

// A word the table does not name that works on vector registers: VEX (two
// or three bytes, then the opcode) for a 'v' word, a legacy SSE opcode with
// up to a prefix and a two-byte escape else; EVEX forms are not bounded.
length_bounds vector_length(bool vex_word, std::span<const att_operand> ops, length_reader& read) {
  bool vector = false;
  for (const att_operand& op : ops) {
    if (op.kind == operand_kind::rounding || !op.decorations.empty()) return x86::ANY_INSTRUCTION;
    if (!is_register(op)) continue;
    std::string_view name = op.reg;
    if (length_class_of(op) == length_class::vector) {
      if (name.starts_with("zmm")) return x86::ANY_INSTRUCTION;
      vector = true;
    } else if (!is_general(op)) {
      return x86::ANY_INSTRUCTION;
    }
  }
  if (!vector) return x86::ANY_INSTRUCTION;
  length_bounds immediate = bytes(read.immediate() != nullptr ? 1 : 0);
  if (vex_word) {
    // VEX takes two or three bytes before the opcode, EVEX (which some words
    // have alone) four, and EVEX scales an 8-bit displacement: a memory
    // operand is bounded by the architecture alone.
    if (read.has_memory()) return {4, 15};
    // A fourth register operand is an immediate byte of its own (vblendvps).
    length_bounds fourth = ops.size() == 4 && read.immediate() == nullptr ? length_bounds{0, 1} : bytes(0);
    return length_bounds{3, 5} + bytes(1) + immediate + fourth;
  }
  return length_bounds{2, 4} + read.rm_of_any() + immediate;
}

// A REX prefix, which only x86-64 code has: for a 64-bit operation (wide),
// for registers 8 to 15 (REX's bit of the number) in an operand or an
// address, and for spl, bpl, sil and dil. VEX words carry these bits in
// their own prefix, whose length vector_length bounds.
length_bounds rex_prefix(std::span<const att_operand> ops, const x86::machine& m, bool wide) {
  if (m.bits != 64) return bytes(0);
  if (wide) return bytes(1);
  for (const att_operand& op : ops) {
    if (is_register(op) && op.reg_row != nullptr) {
      if (op.reg_row->number >= 8 || op.reg_row->kind == x86::register_class::gp8_rex) return bytes(1);
    } else if (op.kind == operand_kind::memory) {
      if (address_register_number(op.base, m) >= 8 || address_register_number(op.index, m) >= 8) return bytes(1);
    }
  }
  return bytes(0);
}

bool names_general64(std::span<const att_operand> ops) {
  return std::any_of(ops.begin(), ops.end(), [](const att_operand& op) { return length_class_of(op) == length_class::general64; });
}

// Whether a row's operation is 64 bits wide, which REX.W says: the operand
// size of the forms that have one (push, pop and branches are 64 bits
// without it), a 64-bit register of the others, an SSE conversion's q.
bool is_wide(const x86::length_row& row, const mnemonic_facts& facts, std::span<const att_operand> ops) {
  switch (row.form) {
    case encoding::arithmetic:
    case encoding::test:
    case encoding::move:
    case encoding::modrm:
    case encoding::bit_test:
    case encoding::group3:
    case encoding::multiply:
    case encoding::shift:
    case encoding::double_shift:
    case encoding::increment:
    case encoding::exchange:
      return operation_size(facts, ops) == 8;
    case encoding::fixed:
    case encoding::sse:
      return names_general64(ops) || (facts.family == x86::letter_family::sse_integer && facts.size == 8);
    default:
      return false;
  }
}

}  // namespace

written_instruction instruction_length(std::string_view stem, std::string_view letter, const mnemonic_facts& facts, int prefixes,
                                       std::span<const att_operand> operands, statement_context& ctx) {
  written_instruction written;
  length_reader read(operands, ctx);
  length_bounds prefix_bytes = bytes(prefixes);
  // A far branch, or a 16-bit address (addr16) or branch (jmpw, callw): gas's other forms.
  if (facts.has(BIT_FAR) || prefixes < 0 || (facts.has(BIT_DIRECT_BRANCH) && facts.size == 2)) return written;
  if (facts.has(BIT_STRING)) {
    int size = facts.size != 0 ? facts.size : 0;
    if (size == 0) {
      for (const att_operand& op : operands) size = std::max(size, register_bytes(op));
    }
    length_bounds segment = bytes(0);
    for (const att_operand& op : operands) {
      std::string_view name = op.kind == operand_kind::memory ? op.segment.view() : std::string_view{};
      if (!name.empty() && name != "es" && name != "ds") segment = bytes(1);
    }
    // A 16-bit one takes the operand-size prefix, a 64-bit one REX.W.
    written.length = prefix_bytes + segment + bytes(size == 2 || size == 8 ? 2 : 1);
    return written;
  }
  if (facts.has(BIT_WIDE)) {
    // movabs: REX.W, B8+r and 64 bits of immediate; its moffs forms are left unknown.
    bool immediate = operands.size() == 2 && is_immediate(operands[0]) && length_class_of(operands[1]) == length_class::general64;
    if (immediate) written.length = prefix_bytes + bytes(10);
    return written;
  }
  const x86::length_row* row = x86::find_length_row(stem, letter);
  if (row == nullptr) {
    bool vex_word = (stem.empty() ? letter : stem).starts_with('v');
    written.length = vector_length(vex_word, operands, read);
    if (written.length != x86::ANY_INSTRUCTION) {
      bool wide = names_general64(operands) || (facts.family == x86::letter_family::sse_integer && facts.size == 8);
      length_bounds rex = vex_word ? bytes(0) : rex_prefix(operands, read.machine(), wide);
      written.length = prefix_bytes + written.length + rex;
    }
    if (read.unknown()) written.length = x86::ANY_INSTRUCTION;
    written.asked_names = read.asked_names();
    return written;
  }
  switch (row->form) {
    case encoding::call:
    case encoding::jump:
    case encoding::conditional:
    case encoding::short_only: {
      if (operands.size() != 1) return written;
      const att_operand& target = operands[0];
      if (target.kind == operand_kind::bare && !target.indirect) {
        std::string_view text = target.expression;
        bool plt = text.ends_with("@PLT");
        if (row->form == encoding::call) {
          written.length = prefix_bytes + bytes(5);
        } else if (row->form == encoding::short_only) {
          written.length = prefix_bytes + bytes(row->bytes);
        } else {
          bool conditional = row->form == encoding::conditional;
          written.length = prefix_bytes + (plt ? bytes(conditional ? 6 : 5) : length_bounds{2, static_cast<std::uint8_t>(conditional ? 6 : 5)});
          if (prefixes == 0 && (is_name(text) || is_numeric_label_reference(text))) {
            written.jump = conditional ? jump_kind::conditional : jump_kind::unconditional;
          }
        }
        if (row->form == encoding::short_only && prefixes == 0 && (is_name(text) || is_numeric_label_reference(text))) {
          written.jump = jump_kind::short_only;
        } else if (row->form == encoding::short_only) {
          written.short_only_expression_names = symbols_named(text);
        }
        return written;
      }
      if (row->form == encoding::call || row->form == encoding::jump) {
        if (!target.indirect || target.kind == operand_kind::immediate) return written;
        written.length = prefix_bytes + bytes(1) + read.rm(target) + read.segment(target) +
                         rex_prefix(operands, read.machine(), false);
        written.asked_names = read.asked_names();
        if (read.unknown()) written.length = x86::ANY_INSTRUCTION;
      }
      return written;
    }
    default:
      break;
  }
  bool unknown = false;
  length_bounds length = integer_length(*row, facts, operands, read, unknown);
  written.asked_names = read.asked_names();
  if (unknown || read.unknown() || length == x86::ANY_INSTRUCTION) return written;
  written.length = prefix_bytes + length + rex_prefix(operands, read.machine(), is_wide(*row, facts, operands));
  return written;
}

}  // namespace quorvex::modern
