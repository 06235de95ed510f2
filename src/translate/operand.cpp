#include "translate/operand.hpp"

#include <cstring>
#include <string_view>

#include "driver/fatal.hpp"
#include "driver/settings.hpp"
#include "lex/token.hpp"
#include "translate/instruction_tables.hpp"

namespace quorvex {

namespace {

// An operand reads at most this many tokens' worth of slots.
constexpr int TERM_SLOTS = 10;
// The characters kept from between "%st(" and ")"; the rest is read and dropped.
constexpr int FPU_COPY_MAX = TOKEN_SIZE - 1;

// Room the operand text needs, from the longest text each piece can append.
// A term of n characters gives at most n + 8 ("$x" gives "(offset x)").
constexpr int TERM_TEXT_MAX = TOKEN_SIZE - 1 + 8;
// "seg:disp" in one token: both terms grow, ":" becomes ":[".
constexpr int REFERENCE_HEAD_MAX = (TOKEN_SIZE - 1 - 1) + 2 * 8 + 2;
// Then base ("+"), index ("+") and scale ("*"), each a whole term, and "]".
constexpr int REFERENCE_MAX = REFERENCE_HEAD_MAX + 3 * (1 + TERM_TEXT_MAX) + 1;
// " st(", the kept copy and ")".
constexpr int FPU_TEXT_MAX = 4 + FPU_COPY_MAX + 1;
// A lone term, perhaps wrapped as "ds:[...]".
constexpr int SINGLE_TERM_MAX = TERM_TEXT_MAX + 5;
// A reference takes two slots, an FPU register one; plain terms among several
// iterations append nothing. A reference begun in the last slot writes its head
// and base before the fatal exit.
constexpr int SLOT_TEXT_MAX = (REFERENCE_MAX + 1) / 2;
constexpr int STARTED_REFERENCE_MAX = REFERENCE_HEAD_MAX + 1 + TERM_TEXT_MAX;
static_assert(FPU_TEXT_MAX <= SLOT_TEXT_MAX && SINGLE_TERM_MAX <= SLOT_TEXT_MAX);
static_assert((TERM_SLOTS - 1) * SLOT_TEXT_MAX + STARTED_REFERENCE_MAX + 1 <= OPERAND_TEXT_SIZE,
              "the operand text must hold the longest operand without cutting it");

// The end of the operand text, kept while appending so nothing is searched twice.
// The sizes above keep every write inside the OPERAND_TEXT_SIZE buffer.
struct text_end {
  char* at;

  void add(char c) {
    *at++ = c;
    *at = '\0';
  }
  void add(std::string_view s) {
    std::memcpy(at, s.data(), s.size());
    at += s.size();
    *at = '\0';
  }
  void add_number(const char* number) {
    hex_to_intel(at, number);
    at += std::strlen(at);
  }
  void add_plus_unless_open() {
    if (at[-1] != '[') add('+');
  }
};

bool is_number(const char* text) { return is_decimal_number(text) || is_hex_number(text); }

operand_kind append_term(text_end& text, char* term) {
  for (;;) {
    if (term[0] == '\0') return OPK_NONE;
    if (term[0] == '%') {
      debug_msg(2, "{reg/st(0)}");
      text.add(term + 1);
      if (!tasm_mode && term[1] == 's' && term[2] == 't') text.add('0');
      return OPK_REG;
    }
    if (term[0] == '$') {
      debug_msg(2, "{arg! imm or offset?}");
      char* rest = term + 1;
      if (is_number(rest)) {
        debug_msg(2, "{imm!}");
        text.add_number(rest);
        return OPK_NUM;
      }
      debug_msg(2, "{offset?}");
      dots_to_underscores(rest);
      text.add(tasm_mode ? "(offset " : "DWORD ");
      text.add(rest);
      if (tasm_mode) text.add(')');
      return OPK_ADDR;
    }
    debug_msg(2, "{imm?}");
    if (is_number(term)) {
      debug_msg(2, "{imm!}");
      text.add_number(term);
      return OPK_NUM;
    }
    debug_msg(2, "{Eh?}");
    dots_to_underscores(term);
    if (term[0] != '*') {
      text.add(term);
      return OPK_SYM;
    }
    debug_msg(2, "{'*' delimited absolute call/jump}");
    ++term;
  }
}

// Copies what stands between "%st(" and ")". Returns false at the end of input.
bool read_fpu_register(text_end& text, source& in) {
  debug_msg(2, "{FPU!}");
  text.add(tasm_mode ? " st(" : " st");
  int kept = 0;
  for (int c = in.get(); c != ')'; c = in.get()) {
    if (c == END_OF_INPUT) return false;
    if (kept == FPU_COPY_MAX) continue;
    text.add(static_cast<char>(c));
    ++kept;
  }
  if (tasm_mode) text.add(')');
  return true;
}

int read_inner_token(char* term, source& in) { return read_token(term, in, TOKEN_SIZE, ',', ')', 1); }

// segment:displacement(base,index,scale), with term holding "segment:displacement".
// Takes one more slot; returns the delimiter that ends the iteration.
int read_memory_reference(text_end& text, source& in, char* term, int& slot) {
  debug_msg(2, "{Ref! :");
  char* displacement = term;
  if (char* colon = std::strchr(term, ':')) {
    debug_msg(2, "S");
    *colon = '\0';
    append_term(text, term);
    text.add(":[");
    displacement = colon + 1;
  } else {
    text.add('[');
  }
  if (displacement[0] != '\0') {
    debug_msg(2, "d");
    append_term(text, displacement);
  }

  int base_delimiter = read_inner_token(term, in);
  if (term[0] != '\0') {
    debug_msg(2, "b");
    text.add_plus_unless_open();
    append_term(text, term);
  }

  if (++slot == TERM_SLOTS) throw fatal_error{255, "FATAL: ran out of symbol space while trying to do something!", 0};
  int delimiter = read_inner_token(term, in);
  if (base_delimiter == ')') {
    // term holds what followed the ")"; it is dropped.
    debug_msg(2, "}");
    text.add(']');
    return delimiter;
  }

  if (term[0] != '\0' && std::strcmp(term, "1") != 0) {
    debug_msg(2, "i");
    text.add_plus_unless_open();
    append_term(text, term);
  }
  if (delimiter == ')') {
    debug_msg(2, "}");
    text.add(']');
    return delimiter;
  }

  debug_msg(2, "s");
  delimiter = read_inner_token(term, in);
  if (term[0] == '\0') debug_msg(2, "I've broken it!!!");
  text.add('*');
  append_term(text, term);
  text.add(']');
  return delimiter;
}

// Directive handlers pass their directive word, which always begins with "."
// (or "/"); every other word is an instruction's mnemonic.
bool is_instruction_word(std::string_view word) { return !starts_with(word, ".") && !starts_with(word, "/"); }

// "call far " and "jmp far " are the far forms after their rename.
bool is_branch_word(std::string_view word) {
  return starts_with(word, "j") || starts_with(word, "call") || starts_with(word, "loop");
}

// AT&T writes immediates with "$": on an instruction line a bare number is an
// absolute address, and "*" before a symbol or a number is an indirect branch
// through memory. Both are memory operands. term is the term as read (its
// dots may be underscores by now, its first characters are unchanged).
bool single_term_is_memory(const char* term, operand_kind kind, std::string_view word) {
  if (!is_instruction_word(word)) return false;
  if (term[0] == '*') return kind == OPK_SYM || kind == OPK_NUM;
  return kind == OPK_NUM && term[0] != '$' && !is_branch_word(word);
}

// Wraps the term text from start on as a memory operand. TASM reads a bare
// symbol as memory, so only a number needs the brackets there.
void wrap_as_memory(text_end& text, char* start, operand_kind kind) {
  if (tasm_mode && kind != OPK_NUM) return;
  std::string_view open = tasm_mode ? "ds:[" : "[";
  std::size_t length = static_cast<std::size_t>(text.at - start);
  std::memmove(start + open.size(), start, length);
  std::memcpy(start, open.data(), open.size());
  text.at += open.size();
  text.add(']');
}

bool has_size_suffix(std::string_view word) {
  if (word.empty() || word == "call" || starts_with(word, "j") || is_listed<WHOLE_MNEMONICS>(word)) return false;
  // setCC never has a size letter; cmovCC only a "w" or "l" after a whole condition.
  if (starts_with(word, "set")) return false;
  if (starts_with(word, "cmov")) return is_sized_cmov(word);
  char last = word.back();
  if (last == 'l') return true;
  if (word[0] != 'f') return last == 'b' || last == 'w';
  if (last == 's' || last == 't') return true;
  // The FPU's integer words: "fildw", and "fildq"/"fistpq" for 64-bit integers.
  return word.size() > 1 && word[1] == 'i' && (last == 'w' || last == 'q');
}

}  // namespace

operand_kind translate_term(char* text, char* term) {
  text_end end{text + std::strlen(text)};
  return append_term(end, term);
}

int translate_operand(char* text, source& in, char* word, operand_kind& kind, int& suffix_cut) {
  char term[TOKEN_SIZE];
  text_end end{text};
  *text = '\0';
  int slot = 0;
  int result = 0;
  bool read_reference = false;
  bool read_parenthesis = false;

  for (;;) {
    int delimiter = read_token(term, in, TOKEN_SIZE, ',', '(', 1);
    debug_msg(2, "%s%c", term, delimiter);
    if (delimiter == '(') {
      debug_msg(2, "{ fpu op or memory ref }");
      read_parenthesis = true;
      if (std::strcmp(term, "%st") == 0) {
        if (!read_fpu_register(end, in)) delimiter = END_OF_INPUT;
        kind = OPK_FPU;
      } else {
        read_reference = true;
        kind = OPK_MEM;
        delimiter = read_memory_reference(end, in, term, slot);
      }
    }
    ++slot;
    if (delimiter == ',') {
      debug_msg(2, "{Next Operand}");
      result = -1;
      break;
    }
    if (delimiter == '\n' || delimiter == END_OF_INPUT || slot == TERM_SLOTS) break;
  }

  if (slot == TERM_SLOTS) std::fputs("Too many arguments in line!\n", console_stream);

  // One iteration not ended by "(": term still holds the operand's only token.
  bool sized_single_term = false;
  if (slot == 1 && !read_parenthesis) {
    debug_msg(2, "{1 s.}");
    bool lone_st = std::strcmp(term, "%st") == 0;
    sized_single_term = term[0] != '\0' && !lone_st;
    char* start = end.at;
    kind = append_term(end, term);
    if (lone_st) kind = OPK_FPU;
    if (single_term_is_memory(term, kind, word)) {
      wrap_as_memory(end, start, kind);
      kind = OPK_MEM;
    }
  }

  std::size_t length = std::strlen(word);
  if ((read_reference || sized_single_term) && !suffix_cut && has_size_suffix({word, length})) {
    word[length - 1] = '\0';
    suffix_cut = -1;
  }
  return result;
}

}  // namespace quorvex
