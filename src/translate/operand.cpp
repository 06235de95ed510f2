#include "translate/operand.hpp"

#include <cstring>

#include "driver/fatal.hpp"
#include "driver/settings.hpp"
#include "lex/token.hpp"
#include "translate/operand_text.hpp"
#include "translate/suffix_rule.hpp"

namespace quorvex {

namespace {

constexpr int SLOT_COUNT = 10;

// The largest text the slots can build without an FPU register: a memory reference
// takes two slots and reads four terms of at most 79 characters, each with a prefix
// of at most 9 ("(offset " and ")") and a separator, plus ":[" and "]"; five such
// references fill the ten slots. An FPU register's copy is the only unbounded part
// and is cut at the buffer's end.
constexpr int LONGEST_TERM_TEXT = (TOKEN_SIZE - 1) + 9;
constexpr int LONGEST_REFERENCE = 2 + 4 * (LONGEST_TERM_TEXT + 1) + 1;
static_assert(SLOT_COUNT / 2 * LONGEST_REFERENCE < OPERAND_TEXT_SIZE);

bool is_number(const char* text) { return is_decimal_number(text) || is_hex_number(text); }

void append_number(operand_text& out, const char* text) {
  char intel[TOKEN_SIZE + 1];
  hex_to_intel(intel, text);
  out.append(intel);
}

using slot_array = char[SLOT_COUNT][TOKEN_SIZE];

int read_term(char* slot, source& in, char second_stop) { return read_token(slot, in, TOKEN_SIZE, ',', second_stop, -1); }

void append_term_after(operand_text& out, char* term) {
  if (!out.ends_with('[')) out.append('+');
  translate_term(out, term);
}

// "%st(" has been read: copies the register number up to the ")". Returns the
// delimiter that ends the iteration: "(" as usual, END_OF_INPUT when the input ends first.
int read_fpu_register(operand_text& out, source& in) {
  debug_msg(2, "{FPU!}");
  out.append(" st");
  if (tasm_mode) out.append('(');
  for (int c = in.get(); c != ')'; c = in.get()) {
    if (c == END_OF_INPUT) return END_OF_INPUT;
    out.append(static_cast<char>(c));
  }
  if (tasm_mode) out.append(')');
  return '(';
}

// The token before "(" is in slots[slot]: reads segment, displacement, base, index
// and scale. Returns the slot holding the last token read; delimiters[] holds what ended each.
int read_memory_reference(operand_text& out, source& in, slot_array& slots, int* delimiters, int slot) {
  debug_msg(2, "{Ref! :");
  char* displacement = slots[slot];
  char* colon = std::strchr(displacement, ':');
  if (colon != nullptr) {
    debug_msg(2, "S");
    *colon = '\0';
    translate_term(out, displacement);
    out.append(":[");
    displacement = colon + 1;
  } else {
    out.append('[');
  }
  if (*displacement != '\0') {
    debug_msg(2, "d");
    translate_term(out, displacement);
  }

  int base_delimiter = delimiters[slot] = read_term(slots[slot], in, ')');
  if (slots[slot][0] != '\0') {
    debug_msg(2, "b");
    append_term_after(out, slots[slot]);
  }

  if (++slot == SLOT_COUNT) throw fatal_error{255, "FATAL: ran out of symbol space while trying to do something!", 0};
  int index_delimiter = delimiters[slot] = read_term(slots[slot], in, ')');
  if (base_delimiter == ')') {
    // What follows the ")" up to the operand's end is dropped.
    debug_msg(2, "}");
    out.append(']');
    return slot;
  }

  if (slots[slot][0] != '\0' && std::strcmp(slots[slot], "1") != 0) {
    debug_msg(2, "i");
    append_term_after(out, slots[slot]);
  }
  if (index_delimiter == ')') {
    debug_msg(2, "}");
    out.append(']');
    return slot;
  }

  debug_msg(2, "s");
  delimiters[slot] = read_term(slots[slot], in, ')');
  if (slots[slot][0] == '\0') debug_msg(2, "I've broken it!!!");
  out.append('*');
  translate_term(out, slots[slot]);
  out.append(']');
  return slot;
}

// Directive words begin with "."; every other first word that reaches here is a mnemonic.
bool is_instruction(const char* word) { return word[0] != '.'; }

bool is_call_or_jump(const char* word) {
  return word[0] == 'j' || std::strncmp(word, "call", 4) == 0 || std::strncmp(word, "lcall", 5) == 0 ||
         std::strncmp(word, "ljmp", 4) == 0 || std::strncmp(word, "loop", 4) == 0;
}

// An operand of one term. On an instruction line a bare number is an absolute
// address, and "*" before a symbol or number jumps or calls through memory:
// both are memory operands.
operand_kind translate_single_term(operand_text& out, char* term, const char* word) {
  debug_msg(2, "{1 s.}");
  bool indirect = term[0] == '*';
  bool bare_number = term[0] != '$' && term[0] != '\0' && is_number(term);

  char term_buffer[2 * TOKEN_SIZE];
  operand_text term_text(term_buffer, sizeof term_buffer);
  operand_kind kind = translate_term(term_text, term);

  bool through_memory = indirect ? (kind == OPK_SYM || kind == OPK_NUM) : bare_number && !is_call_or_jump(word);
  if (!is_instruction(word) || !through_memory) {
    out.append(term_text.c_str());
    return kind;
  }
  bool bracketed = !tasm_mode || kind == OPK_NUM;
  if (tasm_mode && bracketed) out.append("ds:");
  if (bracketed) out.append('[');
  out.append(term_text.c_str());
  if (bracketed) out.append(']');
  return OPK_MEM;
}

}  // namespace

operand_kind translate_term(operand_text& out, char* term) {
  for (;;) {
    if (term[0] == '\0') return OPK_NONE;
    if (term[0] == '%') {
      debug_msg(2, "{reg/st(0)}");
      out.append(term + 1);
      if (!tasm_mode && term[1] == 's' && term[2] == 't') out.append('0');
      return OPK_REG;
    }
    if (term[0] == '$') {
      debug_msg(2, "{arg! imm or offset?}");
      char* rest = term + 1;
      if (is_number(rest)) {
        debug_msg(2, "{imm!}");
        append_number(out, rest);
        return OPK_NUM;
      }
      debug_msg(2, "{offset?}");
      dots_to_underscores(rest);
      out.append(tasm_mode ? "(offset " : "DWORD ");
      out.append(rest);
      if (tasm_mode) out.append(')');
      return OPK_ADDR;
    }
    debug_msg(2, "{imm?}");
    if (is_number(term)) {
      debug_msg(2, "{imm!}");
      append_number(out, term);
      return OPK_NUM;
    }
    debug_msg(2, "{Eh?}");
    dots_to_underscores(term);
    if (term[0] != '*') {
      out.append(term);
      return OPK_SYM;
    }
    debug_msg(2, "{'*' delimited absolute call/jump}");
    ++term;
  }
}

operand_kind translate_term(char* text, char* term) {
  operand_text out(text, OPERAND_TEXT_SIZE, std::strlen(text));
  return translate_term(out, term);
}

int translate_operand(char* text, source& in, char* word, operand_kind& kind, int& suffix_cut) {
  operand_text out(text);
  slot_array slots;
  int delimiters[SLOT_COUNT];
  int slot = 0;
  int result = 0;
  bool memory_read = false;
  bool parenthesised = false;

  for (;;) {
    int delimiter = delimiters[slot] = read_term(slots[slot], in, '(');
    debug_msg(2, "%s%c", slots[slot], delimiter);
    if (delimiter == '(') {
      debug_msg(2, "{ fpu op or memory ref }");
      parenthesised = true;
      if (std::strcmp(slots[slot], "%st") == 0) {
        delimiters[slot] = read_fpu_register(out, in);
        kind = OPK_FPU;
      } else {
        slot = read_memory_reference(out, in, slots, delimiters, slot);
        memory_read = true;
        kind = OPK_MEM;
      }
    }
    int ended_by = delimiters[slot++];
    if (ended_by == ',') {
      debug_msg(2, "{Next Operand}");
      result = -1;
      break;
    }
    if (ended_by == '\n' || ended_by == END_OF_INPUT || slot == SLOT_COUNT) break;
  }

  if (slot == SLOT_COUNT) std::fputs("Too many arguments in line!\n", console_stream);
  bool single_term = slot == 1 && !parenthesised;
  bool lone_st = std::strcmp(slots[0], "%st") == 0;
  if (single_term) {
    kind = translate_single_term(out, slots[0], word);
    if (lone_st) kind = OPK_FPU;
  }
  bool sizable = memory_read || (single_term && slots[0][0] != '\0' && !lone_st);
  apply_suffix_rule(word, suffix_cut, sizable);
  return result;
}

}  // namespace quorvex
