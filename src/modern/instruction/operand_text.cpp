#include "modern/instruction/operand_text.hpp"

#include <cstdint>

#include "modern/expression/expression.hpp"
#include "modern/instruction/value_width.hpp"
#include "modern/text/arguments.hpp"
#include "modern/text/gas_characters.hpp"
#include "x86/registers.hpp"

namespace quorvex::modern {
namespace {

// Whether a register can stand inside "(...)": any but the x87 stack.
bool is_address_register(std::string_view name, const x86::machine& m) {
  const x86::register_row* row = x86::find_register(name, m);
  return row != nullptr && row->kind != x86::register_class::x87;
}

// Splits "{%k1}{z}" (or "{1to16}") off the end of an operand.
std::string_view cut_decorations(std::string_view& text) {
  if (text.empty() || text.back() != '}') return {};
  std::size_t brace = text.find('{');
  if (brace == std::string_view::npos) return {};
  std::string_view decorations = text.substr(brace);
  text = trimmed(text.substr(0, brace));
  return decorations;
}

// A register name after '%' ("eax", "st(1)"), into op.
void read_register(std::string_view name, std::string_view whole, const x86::machine& m, att_operand& op) {
  op.kind = operand_kind::reg;
  op.reg_row = x86::find_register(name, m);
  if (op.reg_row == nullptr) refuse("an unknown register", whole);
  if (op.reg_row->kind == x86::register_class::x87) op.x87_index = op.reg_row->number;
  op.reg = name;
}

std::string_view register_name(std::string_view text, std::string_view whole) {
  text = trimmed(text);
  if (text.empty()) return {};
  if (text.front() != '%') refuse("a register without '%'", whole);
  return text.substr(1);
}

// The place of c in text, or its size: operands are a few characters long, so
// a loop costs less than the call to memchr that find makes.
std::size_t place_of(std::string_view text, char c) {
  std::size_t at = 0;
  while (at < text.size() && text[at] != c) ++at;
  return at;
}

// The marks of text, from a scan of its own.
operand_marks mark(std::string_view text) {
  operand_marks marks;
  for (const char& c : text) marks.note(&c);
  return marks;
}

// The registers inside "(base,index,scale)", without the parentheses; the base
// alone ("(%eax)") is checked as in every other form.
void read_registers(std::string_view inside, std::string_view whole, const x86::machine& m, att_operand& op) {
  std::size_t comma = place_of(inside, ',');
  op.base = register_name(inside.substr(0, comma), whole);
  if (!op.base.empty() && !is_address_register(op.base, m)) refuse("an unknown base register", whole);
  if (comma == inside.size()) return;
  std::string_view rest = inside.substr(comma + 1);
  // "(%esp,1)": gas reads a scale of 1 with no index as the base alone.
  if (trimmed(rest) == "1") return;
  std::size_t second = place_of(rest, ',');
  op.index = register_name(rest.substr(0, second), whole);
  if (second < rest.size()) op.scale = trimmed(rest.substr(second + 1));
  std::string_view scale = op.scale;
  if (op.index.empty() && !scale.empty()) refuse("a scale without an index", whole);
  if (!scale.empty() && scale != "1" && scale != "2" && scale != "4" && scale != "8") {
    refuse("a scale other than 1, 2, 4 or 8", whole);
  }
  if (!op.index.empty() && !is_address_register(op.index, m)) refuse("an unknown index register", whole);
}

// The marks are still those of text past a segment override, since "%gs:"
// holds no '(' and no '%' but the first.
void read_memory(std::string_view text, const operand_marks& marks, std::string_view whole, const x86::machine& m,
                 att_operand& op) {
  op.kind = operand_kind::memory;
  op.segment = op.base = op.index = op.scale = std::string_view{};
  std::size_t start = 0;
  // A ':' before the displacement is a segment override ("%gs:0x14", "%es:(%edi)").
  if (text.front() == '%') {
    if (marks.first_colon == nullptr) refuse("a register where memory was expected", whole);
    std::size_t colon = static_cast<std::size_t>(marks.first_colon - text.data());
    op.segment = trimmed(text.substr(1, colon - 1));
    const x86::register_row* segment = x86::find_register(op.segment, m);
    if (segment == nullptr || segment->kind != x86::register_class::segment) refuse("an unknown segment register", whole);
    start = colon + 1;
    while (start < text.size() && is_blank(text[start])) ++start;
    if (start == text.size()) refuse("a segment override without an address", whole);
  }
  // The parenthesis that holds registers is the last group; the displacement may hold its own.
  bool registers = marks.last_open != nullptr && text.back() == ')' && marks.last_percent != nullptr &&
                   marks.last_percent > marks.last_open;
  if (!registers) {
    op.expression = text.substr(start);  // "(a+b)": a parenthesised displacement alone
    return;
  }
  std::size_t last_open = static_cast<std::size_t>(marks.last_open - text.data());
  op.expression = trimmed(text.substr(start, last_open - start));
  read_registers(text.substr(last_open + 1, text.size() - last_open - 2), whole, m, op);
}

// Whether a '%' operand is a register alone: no ':' of a segment override, no
// '(' but that of %st(i); whichever comes first tells.
bool is_register_alone(std::string_view text, const operand_marks& marks) {
  if (marks.first_colon != nullptr && (marks.first_open == nullptr || marks.first_colon < marks.first_open)) return false;
  if (marks.first_open == nullptr) return true;
  return text.size() == 6 && text.substr(0, 4) == "%st(";
}

}  // namespace

// Each kind sets the fields it has; the others stay unset, since zeroing the
// whole operand costs more than reading it (compilers zero it with "rep stos").
void read_operand(std::string_view text, const operand_marks& text_marks, const x86::machine& m, att_operand& op) {
  std::string_view whole = text;
  op.kind = operand_kind::bare;
  op.indirect = false;
  op.x87_index = -1;
  op.reg_row = nullptr;
  op.expression = op.decorations = std::string_view{};
  if (text.empty()) refuse("an empty operand", whole);
  if (text.front() == '{') {
    op.kind = operand_kind::rounding;
    op.decorations = text;
    return;
  }
  if (text.front() == '*') {
    op.indirect = true;
    text = trimmed(text.substr(1));
  }
  op.decorations = cut_decorations(text);
  if (text.empty()) refuse("an empty operand", whole);
  if (text.front() == '$') {
    op.kind = operand_kind::immediate;
    op.expression = trimmed(text.substr(1));
    return;
  }
  // What was noted in the decorations is no part of the operand.
  operand_marks marks = op.decorations.empty() ? text_marks : mark(text);
  if (text.front() == '%' && is_register_alone(text, marks)) {
    read_register(text.substr(1), whole, m, op);
    return;
  }
  if (text.front() != '%' && marks.first_open == nullptr) {
    op.kind = operand_kind::bare;
    op.expression = text;
    op.segment = op.base = op.index = op.scale = std::string_view{};
    return;
  }
  read_memory(text, marks, whole, m, op);
}

void append_register(const att_operand& op, nasm_text& out) {
  if (op.x87_index >= 0) {
    out += "st";
    out += static_cast<char>('0' + op.x87_index);
    return;
  }
  out.append(op.reg);
}

void append_decorations(std::string_view decorations, nasm_text& out) {
  for (char c : decorations) {
    if (c != '%') out += c;
  }
}

// NASM 2.16 drops "nosplit" for an index of scale 1 or 2 with no base when
// the displacement adds a number to a symbol ("[nosplit eax*2+sym+1]" becomes
// eax+eax*1, "[nosplit eax*1+sym+1]" a base): a single term, a number or a
// name, keeps it. So such a displacement goes through a name of its own.
bool nosplit_needs_one_term(std::string_view scale, std::string_view displacement) {
  if (!scale.empty() && scale != "1" && scale != "2") return false;
  bool name = false;
  for (char c : displacement) {
    // A relocation ("wrt ..gotoff") or '$' (here, or a marked name) must stay in the instruction.
    if (c == ' ' || c == '$') return false;
    name = name || !(is_digit(c) || c == '-');
  }
  if (!name) return false;  // a number
  std::size_t length = 0;
  while (length < displacement.size() && (is_symbol_char(displacement[length]) || displacement[length] == '?')) ++length;
  return length != displacement.size();  // not a lone name
}

// "sym(%rip)": NASM's "[rel sym]" counts from the instruction's end as gas
// does. A number alone has no NASM spelling: NASM has no %rip register, and
// "rel" on a number is an absolute address.
void append_rip_relative(const att_operand& op, statement_context& ctx, nasm_text& out) {
  if (!op.index.empty()) refuse("an index beside %rip", op.index);
  std::string_view displacement = op.expression;
  if (displacement.empty() || plain_integer(displacement)) refuse("a number relative to %rip", "(%rip)");
  out += "[rel ";
  if (!op.segment.empty()) {
    out.append(op.segment);
    out += ':';
  }
  std::string_view symbol = append_expression(displacement, ctx, out);
  // A segment's %rip-relative field is a thread's own data, no copy's.
  if (!symbol.empty() && op.segment.empty()) ctx.mark_rip_reference(symbol, symbol != displacement, out);
  out += ']';
  if (!op.decorations.view().empty()) append_decorations(op.decorations, out);
}

namespace {

// The width gas gives a base's displacement where NASM would choose another
// (instruction/value_width.hpp): a 16-bit address's is a word.
void append_displacement_width(const att_operand& op, statement_context& ctx, nasm_text& out) {
  if (gas_sizes_in_full(op.expression, ctx)) {
    out += "dword ";
  } else if (std::string_view name = lone_name(op.expression); !name.empty()) {
    const x86::register_row* base = x86::find_register(op.base.view(), *ctx.format().machine);
    bool word = base != nullptr && base->kind == x86::register_class::gp16;
    ctx.mark_late_value(name, word ? late_field::displacement_word : late_field::displacement_dword, out);
  }
}

}  // namespace

void append_memory(const att_operand& op, std::string_view keyword, statement_context& ctx, nasm_text& out, bool wide) {
  // A broadcast names its element count; NASM takes the width from the register.
  if (!keyword.empty() && op.decorations.view().find("{1to") == std::string_view::npos) {
    out.append(keyword);
    out += ' ';
  }
  if (op.base.length == 3 && op.base.view() == "rip") return append_rip_relative(op, ctx, out);
  out += '[';
  if (wide) out += "qword ";
  // gas makes a scaled index with no base an index with a 32-bit displacement;
  // NASM would rewrite eax*2 as eax+eax, and eax*1 as a base.
  if (op.base.empty() && !op.index.empty()) out += "nosplit ";
  if (!op.base.empty()) append_displacement_width(op, ctx, out);
  if (!op.segment.empty()) {
    out.append(op.segment);
    out += ':';
  }
  bool first = true;
  if (!op.base.empty()) {
    out.append(op.base);
    first = false;
  }
  if (!op.index.empty()) {
    if (!first) out += '+';
    out.append(op.index);
    out += '*';
    out.append(op.scale.empty() ? std::string_view("1") : op.scale);
    first = false;
  }
  if (!op.expression.empty()) {
    std::string_view symbol;
    if (first) {
      symbol = append_expression(op.expression, ctx, out);
    } else {
      out += '+';
      std::size_t start = out.size();
      symbol = append_expression(op.expression, ctx, out, expression_place::sum_term);
      if (op.base.empty() && nosplit_needs_one_term(op.scale, out.view().substr(start))) {
        std::string name = ctx.equated_name(out.view().substr(start));
        out.resize(start);
        out.append(name);
        symbol = {};  // the equ line names it, which no mark reaches
      } else if (start < out.size() && out[start] == '-') {
        out.erase(start - 1, 1);
      }
    }
    if (!symbol.empty()) ctx.mark_absolute_reference(symbol, out);
  }
  if (first && op.expression.empty()) out += '0';
  out += ']';
  if (!op.decorations.view().empty()) append_decorations(op.decorations, out);
}

std::string_view size_keyword(int size) {
  switch (size) {
    case 1: return "byte";
    case 2: return "word";
    case 4: return "dword";
    case 8: return "qword";
    case 10: return "tword";
    case 16: return "oword";
    case 32: return "yword";
    case 64: return "zword";
    default: return {};
  }
}

}  // namespace quorvex::modern
