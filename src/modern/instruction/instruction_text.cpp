#include "modern/instruction/instruction_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "modern/expression/expression.hpp"
#include "modern/text/arguments.hpp"
#include "modern/text/gas_characters.hpp"
#include "modern/instruction/instruction_length.hpp"
#include "modern/instruction/mnemonic_facts.hpp"
#include "modern/instruction/mnemonic_tables.hpp"
#include "modern/instruction/operand_text.hpp"
#include "modern/instruction/value_width.hpp"
#include "x86/machine.hpp"
#include "x86/registers.hpp"
#include "x86/size_letters.hpp"

namespace quorvex::modern {
namespace {

constexpr std::size_t MAX_OPERANDS = 4;
constexpr std::size_t MAX_MNEMONIC = 24;
// An instruction is at most 15 bytes, one of them its opcode.
constexpr int MAX_PREFIXES = 14;

// The operands of the statement being written; kept between calls so that a
// statement allocates nothing once the buffer has grown.
nasm_text& operand_scratch() {
  thread_local nasm_text scratch;
  return scratch;
}

bool is_capital(char c) { return c >= 'A' && c <= 'Z'; }

// What reading a mnemonic must see of a character: most are neither.
enum word_class : std::uint8_t { WORD_LETTER = 0, WORD_END = 1, WORD_CAPITAL = 2 };

constexpr auto WORD_CLASSES = [] {
  std::array<std::uint8_t, 256> classes{};
  classes[' '] = classes['\t'] = WORD_END;
  for (char c = 'A'; c <= 'Z'; ++c) classes[static_cast<unsigned char>(c)] = WORD_CAPITAL;
  return classes;
}();

// The first word of text, lower-case (copied into buffer when it has
// capitals); text, already without blanks at its end, keeps what follows.
std::string_view take_word(std::string_view& text, std::array<char, MAX_MNEMONIC>& buffer, std::string_view statement) {
  std::size_t end = 0;
  std::uint8_t seen = 0;
  for (; end < text.size(); ++end) {
    std::uint8_t kind = WORD_CLASSES[static_cast<unsigned char>(text[end])];
    if (kind == WORD_END) break;
    seen |= kind;
  }
  if (end > buffer.size()) refuse("an unknown mnemonic", statement);
  std::string_view word = text.substr(0, end);
  text = without_leading_blanks(text.substr(end));
  if (seen == 0) return word;
  for (std::size_t i = 0; i < end; ++i) {
    buffer[i] = is_capital(word[i]) ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
  }
  return {buffer.data(), end};
}

struct operand_list {
  std::array<att_operand, MAX_OPERANDS> items;
  std::size_t count = 0;
};

// What splitting operands must see of a character: most are none of these.
enum class split_class : std::uint8_t { other, open, close, comma, mark };

constexpr auto SPLIT_CLASSES = [] {
  std::array<split_class, 256> classes{};
  classes['('] = classes['{'] = split_class::open;
  classes[')'] = classes['}'] = split_class::close;
  classes[','] = split_class::comma;
  classes[':'] = classes['%'] = split_class::mark;
  return classes;
}();

// The length of the operand at the front of text, with the marks of its
// characters: up to the first comma outside parentheses and braces
// ("-4(%ebp,%ecx,4)" is one operand), or all of it. Throws when they do not
// balance there.
std::size_t operand_length(std::string_view text, std::string_view statement, operand_marks& marks) {
  int depth = 0;
  std::size_t at = 0;
  for (; at < text.size(); ++at) {
    split_class kind = SPLIT_CLASSES[static_cast<unsigned char>(text[at])];
    if (kind == split_class::other) continue;
    if (kind == split_class::mark) {
      marks.note(text.data() + at);
    } else if (kind == split_class::open) {
      marks.note(text.data() + at);
      ++depth;
    } else if (kind == split_class::close) {
      --depth;
    } else if (depth <= 0) {
      break;
    }
  }
  if (depth != 0) refuse("unbalanced parentheses or braces", statement);
  return at;
}

// Reads each operand as it is split off, so a fault in one is found before
// anything after it is looked at.
void read_operands(std::string_view text, std::string_view statement, const x86::machine& m, operand_list& list) {
  if (text.empty()) return;
  for (;;) {
    operand_marks marks;
    std::size_t length = operand_length(text, statement, marks);
    if (list.count == MAX_OPERANDS) refuse("more than four operands", statement);
    read_operand(trimmed(text.substr(0, length)), marks, m, list.items[list.count++]);
    if (length == text.size()) return;
    text.remove_prefix(length + 1);
  }
}

// Whether a register operand tells NASM the size of a memory operand beside it.
bool sizes_memory(const att_operand& op) {
  if (op.kind != operand_kind::reg || op.reg_row == nullptr) return false;
  switch (op.reg_row->kind) {
    case x86::register_class::gp8:
    case x86::register_class::gp8_rex:
    case x86::register_class::gp16:
    case x86::register_class::gp32:
    case x86::register_class::gp64:
    case x86::register_class::segment:
    case x86::register_class::mmx:
    case x86::register_class::xmm:
    case x86::register_class::ymm:
    case x86::register_class::zmm:
      return true;
    default:
      return false;
  }
}

int register_size(const att_operand& op) {
  if (op.reg_row == nullptr) return 0;
  switch (op.reg_row->kind) {
    case x86::register_class::gp8:
    case x86::register_class::gp8_rex: return 1;
    case x86::register_class::gp16: return 2;
    case x86::register_class::gp32: return 4;
    case x86::register_class::gp64: return 8;
    default: return 0;
  }
}

bool is_vector_register(const att_operand& op) {
  if (op.kind != operand_kind::reg || op.reg_row == nullptr) return false;
  x86::register_class kind = op.reg_row->kind;
  return kind == x86::register_class::mmx || kind == x86::register_class::xmm;
}

// The size word NASM needs on the immediate of a move into a 64-bit register
// to keep gas's form: gas sign-extends 32 bits where the value fits them (or
// is a name, which the linker fits) and NASM would shorten a number to a
// 32-bit move or widen a name to a 64-bit one; a number beyond 32 bits gas
// moves whole.
std::string_view sign_extended_immediate(std::string_view expression) {
  std::optional<std::int64_t> number = plain_integer(expression);
  if (number && (*number < INT32_MIN || *number > INT32_MAX)) return "strict qword ";
  return "strict dword ";
}

// The facts of a word no table names: written as it stands.
constexpr mnemonic_facts PLAIN_WORD{};

class instruction_writer {
 public:
  instruction_writer(std::string_view statement, statement_context& ctx, nasm_text& out)
      : statement_(statement), ctx_(ctx), out_(out) {}

  void write(std::string_view word, const mnemonic_facts& facts, operand_list& operands) {
    std::string_view nasm = facts.nasm.empty() ? word.substr(0, word.size() - facts.cut) : facts.nasm;
    if (facts.has(BIT_STRING)) {
      write_string_instruction(nasm, facts, operands);
      return;
    }
    if (facts.has(BIT_FAR) && operands.count == 2 && operands.items[0].kind == operand_kind::immediate &&
        operands.items[1].kind == operand_kind::immediate) {
      write_far_pointer(nasm, operands);
      return;
    }
    if (facts.has(BIT_REVERSED_X87) &&
        (facts.has(BIT_REVERSED_POPS) ||
         (operands.count == 2 && operands.items[1].x87_index > 0 && operands.items[0].x87_index >= 0))) {
      nasm = facts.reversed_nasm;
    }
    if (facts.has(BIT_STACK) && facts.size == 2 && operands.count == 1 &&
        operands.items[0].reg_row != nullptr && operands.items[0].reg_row->kind == x86::register_class::segment) {
      // NASM ignores a size word on a segment register: "pushw %ds" is 66 1E only as "o16 push ds".
      out_ += "o16 ";
    }
    if (facts.has(BIT_OPERAND_SIZE_PREFIX)) out_ += "o16 ";
    // x86-64's "movq" between a general register or memory and an MMX or
    // SSE register is NASM's movq, not its mov.
    if (facts.size == 8 && nasm == "mov" &&
        std::any_of(operands.items.begin(), operands.items.begin() + static_cast<std::ptrdiff_t>(operands.count),
                    is_vector_register)) {
      nasm = "movq";
    }
    immediate_word_ = {};
    if (facts.has(BIT_WIDE)) {
      immediate_word_ = "strict qword ";
    } else if (nasm == "mov" && operands.count == 2 && operands.items[0].kind == operand_kind::immediate &&
               operands.items[1].kind == operand_kind::reg && register_size(operands.items[1]) == 8) {
      immediate_word_ = sign_extended_immediate(operands.items[0].expression);
    }
    out_.append(nasm);
    if (!facts.nasm_letter.empty()) out_.append(facts.nasm_letter);
    if (operands.count == 0) {
      if (!facts.bare_operand.empty()) {
        out_ += ' ';
        out_.append(facts.bare_operand);
      }
      return;
    }
    out_ += ' ';
    immediate_size_ = is_one_of<IMMEDIATE_BYTE_FORMS>(nasm) ? operation_size(facts, operands) : 0;
    int memory_size = memory_operand_size(facts, operands);
    bool two_registers = operands.count == 2 && operands.items[0].kind == operand_kind::reg &&
                         operands.items[1].kind == operand_kind::reg;
    bool intel_order = facts.has(BIT_UNREVERSED) || (two_registers && facts.has(BIT_SAME_ORDER_REGISTERS)) ||
                       (operands.count == 2 && operands.items[0].kind == operand_kind::immediate &&
                        operands.items[1].kind == operand_kind::immediate);
    if (two_registers && operands.items[0].x87_index == 0 && operands.items[1].x87_index == 0) {
      // "fadd %st(0), %st" is D8 C0 for gas; NASM reads "fadd st0, st0" as DC C0
      // and "fadd st0" as D8 C0.
      out_ += "st0";
      return;
    }
    write_operands(facts, operands, memory_size, intel_order);
    write_implicit_operand(facts, operands);
  }

 private:
  // Names are noted in AT&T's order, as they are met: operands go straight out
  // in NASM's order when at most one of them can name anything, else through
  // the scratch buffer in AT&T's order and then placed in NASM's.
  void write_operands(const mnemonic_facts& facts, const operand_list& operands, int memory_size, bool intel_order) {
    std::size_t naming = 0;
    for (std::size_t i = 0; i < operands.count; ++i) {
      if (operands.items[i].kind != operand_kind::reg && operands.items[i].kind != operand_kind::rounding) ++naming;
    }
    auto at_place = [&](std::size_t place) { return intel_order ? place : operands.count - 1 - place; };
    if (naming <= 1) {
      for (std::size_t place = 0; place < operands.count; ++place) {
        if (place > 0) out_ += ", ";
        write_operand(facts, operands.items[at_place(place)], memory_size, out_);
      }
      return;
    }
    nasm_text& scratch = operand_scratch();
    scratch.clear();
    std::array<std::size_t, MAX_OPERANDS + 1> ends{};
    for (std::size_t i = 0; i < operands.count; ++i) {
      write_operand(facts, operands.items[i], memory_size, scratch);
      ends[i + 1] = scratch.size();
    }
    for (std::size_t place = 0; place < operands.count; ++place) {
      if (place > 0) out_ += ", ";
      std::size_t index = at_place(place);
      out_.append(scratch.view().substr(ends[index], ends[index + 1] - ends[index]));
    }
  }

  // The size of the operation: the letter's, else a general register's, else
  // the stack slot's for push.
  int operation_size(const mnemonic_facts& facts, const operand_list& operands) const {
    if (facts.has(BIT_FAMILY) && facts.size != 0) return facts.size;
    for (std::size_t i = 0; i < operands.count; ++i) {
      if (int size = register_size(operands.items[i]); size != 0) return size;
    }
    return facts.has(BIT_STACK) ? ctx_.format().machine->address_size : 0;
  }

  // The size word a memory operand needs: 0 where a register or the mnemonic tells NASM.
  int memory_operand_size(const mnemonic_facts& facts, const operand_list& operands) const {
    if (facts.has(BIT_UNSIZED_MEMORY)) return 0;
    // gas pushes and pops memory without a letter in the stack's slot size.
    if (facts.has(BIT_STACK) && !facts.has(BIT_FAMILY)) return ctx_.format().machine->address_size;
    if (facts.source_size != 0) return facts.source_size;
    if (!facts.has(BIT_FAMILY)) return 0;
    switch (facts.family) {
      case x86::letter_family::x87_real:
      case x86::letter_family::x87_integer:
      case x86::letter_family::sse_integer:
      case x86::letter_family::vector:
        return facts.size;
      case x86::letter_family::branch:
        return facts.size == 2 ? 2 : 0;
      case x86::letter_family::string:
      case x86::letter_family::integer:
        break;
    }
    if (facts.has(BIT_OWN_MEMORY_SIZE)) return facts.size;
    bool shift = facts.has(BIT_SHIFT);
    for (std::size_t i = 0; i < operands.count; ++i) {
      if (shift && i == 0) continue;  // the %cl count
      if (sizes_memory(operands.items[i])) return 0;
    }
    return facts.size;
  }

  void write_operand(const mnemonic_facts& facts, const att_operand& op, int memory_size, nasm_text& to) {
    switch (op.kind) {
      case operand_kind::reg:
        append_register(op, to);
        if (!op.decorations.view().empty()) append_decorations(op.decorations, to);
        return;
      case operand_kind::immediate:
        if ((immediate_size_ == 2 || immediate_size_ == 4) && gas_sizes_in_full(op.expression, ctx_)) {
          to += "strict ";
          to.append(size_keyword(immediate_size_));
          to += ' ';
        } else {
          if (std::string_view name = lone_name(op.expression); !name.empty() && (immediate_size_ == 2 || immediate_size_ == 4)) {
            ctx_.mark_late_value(name, immediate_size_ == 2 ? late_field::immediate_word : late_field::immediate_dword, to);
          }
          if (facts.has(BIT_SIZED_IMMEDIATE)) {
            to.append(size_keyword(facts.size));
            to += ' ';
          }
        }
        to.append(immediate_word_);
        if (std::string_view symbol = append_expression(op.expression, ctx_, to); !symbol.empty()) {
          ctx_.mark_absolute_reference(symbol, to);
        }
        return;
      case operand_kind::rounding:
        to.append(op.decorations);
        return;
      case operand_kind::bare:
        if (facts.has(BIT_DIRECT_BRANCH) && !op.indirect) {
          append_expression(op.expression, ctx_, to, expression_place::branch_target);
          return;
        }
        break;
      case operand_kind::memory:
        break;
    }
    if (facts.has(BIT_FAR)) {
      to += "far ";
      append_memory(op, {}, ctx_, to);
      return;
    }
    append_memory(op, size_keyword(memory_size), ctx_, to, facts.has(BIT_WIDE));
  }

  // What AT&T leaves out and NASM needs: the count of a one-operand shift, the
  // %cl of a two-operand double shift.
  void write_implicit_operand(const mnemonic_facts& facts, const operand_list& operands) {
    if (operands.count == 1 && facts.has(BIT_SHIFT)) out_ += ", 1";
    if (operands.count == 2 && facts.has(BIT_DOUBLE_SHIFT)) out_ += ", cl";
  }

  // "movsl", "rep stosl", "stos %eax, %es:(%edi)": NASM writes the size in the
  // word and takes no operands; a segment other than the implied one is a prefix.
  void write_string_instruction(std::string_view nasm, const mnemonic_facts& facts, const operand_list& operands) {
    std::string_view letter = facts.nasm_letter;
    for (std::size_t i = 0; i < operands.count; ++i) {
      const att_operand& op = operands.items[i];
      std::string_view segment = op.kind == operand_kind::memory ? op.segment.view() : std::string_view{};
      if (!segment.empty() && segment != "es" && segment != "ds") {
        out_.append(op.segment);
        out_ += ' ';
      }
      if (letter.empty() && op.kind == operand_kind::reg) {
        int size = register_size(op);
        letter = size == 1 ? "b" : size == 2 ? "w" : size == 4 ? "d" : "";
      }
    }
    if (letter.empty()) refuse("a string instruction without a size", statement_);
    out_.append(nasm);
    out_.append(letter);
  }

  // "ljmp $0x10, $start": a far pointer, selector first as AT&T writes it.
  void write_far_pointer(std::string_view nasm, const operand_list& operands) {
    out_.append(nasm);
    out_ += ' ';
    append_expression(operands.items[0].expression, ctx_, out_);
    out_ += ':';
    append_expression(operands.items[1].expression, ctx_, out_);
  }

  std::string_view statement_;
  statement_context& ctx_;
  nasm_text& out_;
  std::string_view immediate_word_;  // before the immediate: gas's width where NASM would pick another
  int immediate_size_ = 0;  // the operation's size where its immediate has a byte form, else 0
};

// gas reads "movsb %al, %ax" and "movsw (%eax), %ecx", the string move's
// word with a register to fill, as a sign-extending move of a byte or word.
bool is_extending_string_word(std::string_view word, const operand_list& operands) {
  return (word == "movsb" || word == "movsw") && operands.count == 2 && operands.items[1].kind == operand_kind::reg;
}

// The size of the accumulator written after the operand of div or idiv,
// which NASM takes without it; gas takes only the accumulator of the
// operand's size there.
int accumulator_size(const operand_list& operands, std::string_view statement) {
  const att_operand& first = operands.items[0];
  const att_operand& second = operands.items[1];
  int size = second.kind == operand_kind::reg && second.reg_row->number == 0 ? register_size(second) : 0;
  if (size == 0 || (first.kind == operand_kind::reg && register_size(first) != size)) {
    refuse("a second operand other than the accumulator of the first one's size", statement);
  }
  return size;
}

// "movsxb" or "movsxw" for "movsb" or "movsw".
std::string_view extending_word(std::string_view word) { return word == "movsb" ? "movsxb" : "movsxw"; }

}  // namespace

void append_instruction(std::string_view statement, statement_context& ctx, nasm_text& out,
                        written_instruction& written) {
  std::size_t start = out.size();
  std::string_view rest = trimmed(statement);
  std::array<char, MAX_MNEMONIC> buffer;
  std::string_view word = take_word(rest, buffer, statement);
  // Registers and mnemonics are the format's machine's.
  const x86::machine& machine = *ctx.format().machine;
  const mnemonic_facts* facts = find_mnemonic(word, machine);
  int prefixes = 0;
  while (facts != nullptr && facts->has(BIT_PREFIX)) {
    if (facts->nasm.empty()) refuse("a prefix NASM has no word for", word);
    out.append(facts->nasm);
    // A prefix that changes the address size changes the memory operand's
    // bytes; more prefixes than an instruction holds leave it unknown too.
    bool address_size = facts->nasm == "a16" || facts->nasm == "a32";
    prefixes = address_size || prefixes < 0 || prefixes >= MAX_PREFIXES ? -1 : prefixes + 1;
    if (rest.empty()) {  // a prefix standing alone, as clang writes "rep;stosl"
      written = {};
      if (prefixes == 1) written.length = {1, 1};
      return;
    }
    out += ' ';
    word = take_word(rest, buffer, statement);
    facts = find_mnemonic(word, machine);
  }
  if (word.empty()) refuse("a missing mnemonic", statement);
  operand_list operands;
  read_operands(rest, statement, machine, operands);
  if (facts != nullptr && is_extending_string_word(word, operands)) facts = find_mnemonic(extending_word(word), machine);
  std::string lettered;  // the word with the letter an accumulator gives it
  if (facts != nullptr && facts->has(BIT_NAMED_ACCUMULATOR) && operands.count == 2) {
    int size = accumulator_size(operands, statement);
    if (facts->has(BIT_FAMILY) && facts->size != size) {
      refuse("a second operand other than the accumulator of the letter's size", statement);
    }
    operands.count = 1;
    // Memory without a letter takes its size from the accumulator: "idiv (%ecx), %eax" is idivl.
    if (!facts->has(BIT_FAMILY) && operands.items[0].kind != operand_kind::reg) {
      lettered = std::string(word) + (size == 1 ? 'b' : size == 2 ? 'w' : size == 4 ? 'l' : 'q');
      word = lettered;
      facts = find_mnemonic(word, machine);
    }
  }
  const mnemonic_facts& known = facts != nullptr ? *facts : PLAIN_WORD;
  instruction_writer(statement, ctx, out).write(word, known, operands);
  // The length table names NASM's words: "pushfd", "movzx", "jne".
  std::string_view nasm = known.nasm.empty() ? word.substr(0, word.size() - known.cut) : known.nasm;
  if (known.has(BIT_OPERAND_SIZE_PREFIX)) prefixes = prefixes < 0 || prefixes >= MAX_PREFIXES ? -1 : prefixes + 1;
  written = instruction_length(nasm, known.nasm_letter, known, prefixes, {operands.items.data(), operands.count}, ctx);
  if (written.jump != jump_kind::none) {
    // A jump without prefixes is "WORD TARGET".
    written.target_at = static_cast<std::uint8_t>(out.view().substr(start).find(' ') + 1);
  }
}

}  // namespace quorvex::modern
