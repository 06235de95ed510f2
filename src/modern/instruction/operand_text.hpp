// One AT&T operand, read into its parts (views into the statement) and written
// in NASM's spelling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "modern/core/statement_context.hpp"
#include "modern/text/nasm_text.hpp"
#include "x86/machine.hpp"
#include "x86/registers.hpp"

namespace quorvex::modern {

enum class operand_kind : std::uint8_t {
  reg,        // %eax, %st(1), %xmm0, %k1
  immediate,  // $expression
  memory,     // seg:disp(base,index,scale), or a bare expression that is memory
  bare,       // an expression without '$': a branch target, or memory for anything else
  rounding,   // {rn-sae}, {sae}: AVX-512 rounding control, an operand of its own
};

// A view of part of the statement that, unlike std::string_view, has no member
// initializers: an operand made of these is trivial to default-construct.
struct text_view {
  const char* start;
  std::size_t length;

  text_view& operator=(std::string_view text) {
    start = text.data();
    length = text.size();
    return *this;
  }
  operator std::string_view() const { return {start, length}; }
  std::string_view view() const { return {start, length}; }
  bool empty() const { return length == 0; }
};

// Trivial, so that a statement's operand slots cost nothing until read_operand
// fills one; it sets the fields of the operand's kind (a register has no
// displacement, an immediate no register).
struct att_operand {
  operand_kind kind;
  bool indirect;               // '*' before a branch operand
  text_view reg;        // a register's name without '%' ("st(1)")
  int x87_index;               // for %st(i): i; %st alone: 0; else -1
  const x86::register_row* reg_row;  // the register's row (x86/registers.hpp); null: no register
  text_view expression; // the immediate, the bare expression, or the displacement
  text_view segment;    // "gs" for %gs:...
  text_view base;
  text_view index;
  text_view scale;
  text_view decorations;  // AVX-512 {%k1}{z} or {1to16}, as written after the operand
};

// Where the characters that tell an operand's shape are in its text, null for
// none: splitting the operands notes them as it passes, so that reading one
// does not scan it again.
struct operand_marks {
  const char* first_colon = nullptr;
  const char* first_open = nullptr;  // '('
  const char* last_open = nullptr;
  const char* last_percent = nullptr;

  // Notes the character at place; any but ':' '(' '%' leaves the marks as they are.
  void note(const char* place) {
    switch (*place) {
      case ':':
        if (first_colon == nullptr) first_colon = place;
        return;
      case '(':
        if (first_open == nullptr) first_open = place;
        last_open = place;
        return;
      case '%':
        last_percent = place;
        return;
      default:
        return;
    }
  }
};

// Reads one operand (blanks around it already trimmed) with the marks of its
// characters into op, with the registers of machine m. Throws statement_error
// for what is no AT&T operand there.
void read_operand(std::string_view text, const operand_marks& marks, const x86::machine& m, att_operand& op);

// Appends a register in NASM's spelling ("st(1)" -> "st1").
void append_register(const att_operand& op, nasm_text& out);

// Appends a memory operand: "[seg:base+index*scale+disp]" with the size word
// before it when size_keyword is not empty, the decorations after it; a
// 64-bit address when wide ("[qword sym]", movabs's); "[rel disp]" for a
// displacement from %rip.
void append_memory(const att_operand& op, std::string_view size_keyword, statement_context& ctx, nasm_text& out,
                   bool wide = false);

// Appends AVX-512 decorations without the '%' of the mask register.
void append_decorations(std::string_view decorations, nasm_text& out);

// NASM's size word for a size in bytes, empty for 0 or a size it has no word for.
std::string_view size_keyword(int size);

}  // namespace quorvex::modern
