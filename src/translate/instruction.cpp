#include "translate/instruction.hpp"

#include <cstring>
#include <string_view>

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "lex/token.hpp"
#include "translate/instruction_tables.hpp"
#include "translate/mnemonic_lookup.hpp"
#include "translate/operand.hpp"
#include "translate/size_keyword.hpp"

namespace quorvex {

namespace {

constexpr int MAX_OPERANDS = 3;

// The operands of one line, numbered in AT&T order: operand 0 is the source.
// Only the first character of each text is set up front: an operand never read stays empty.
struct operands {
  char text[MAX_OPERANDS][OPERAND_TEXT_SIZE];
  std::size_t length[MAX_OPERANDS] = {0, 0, 0};
  operand_kind kind[MAX_OPERANDS] = {OPK_NONE, OPK_NONE, OPK_NONE};
  char size_letter[MAX_OPERANDS] = {NO_SIZE_LETTER, NO_SIZE_LETTER, NO_SIZE_LETTER};
};

// The word buffer holds TOKEN_SIZE characters; every Intel name is shorter.
// Returns the new length.
std::size_t replace_word(char* word, std::string_view name) {
  std::memcpy(word, name.data(), name.size());
  word[name.size()] = '\0';
  return name.size();
}

void write_text(sink& out, std::string_view text) { out.write(text.data(), text.size()); }

// The mnemonic is the word, or an Intel name from a table, which does not.
void write_mnemonic(sink& out, std::string_view name, const char* word) {
  if (name.data() == word) return out.write_blocks(word, name.size());
  write_text(out, name);
}

// Returns the facts of the word as it stands afterwards.
const mnemonic_entry& apply_first_rename(char* word, std::size_t& length) {
  const mnemonic_entry& facts = look_up_mnemonic({word, length});
  if (!facts.has(FACT_FIRST_RENAME)) return facts;
  length = replace_word(word, FIRST_RENAMES[facts.first_rename].intel);
  return look_up_mnemonic({word, length});
}

// Only a word of the size-letter rows ends in a size letter ("pcmpgtb" and
// "setb" do not); a letter that names the register asks for no keyword.
char size_letter_of(std::string_view mnemonic, const mnemonic_entry& facts) {
  size_letter_facts letter = size_letter_of_word(mnemonic, facts);
  if (!letter.sized || letter.names_register) return NO_SIZE_LETTER;
  return mnemonic.back();
}

void apply_second_rename(char* word, std::size_t& length, const mnemonic_entry& facts, operands& line) {
  if (facts.has(FACT_SECOND_RENAME)) {
    const sized_rename& row = SECOND_RENAMES[facts.second_rename];
    length = replace_word(word, row.intel);
    std::memcpy(line.size_letter, row.size_letters, sizeof line.size_letter);
    return;
  }
  char letter = size_letter_of({word, length}, facts);
  for (char& slot : line.size_letter) slot = letter;
}

// "rep movsl": the string instruction is the operand and is renamed like a mnemonic.
void rename_string_operand(const mnemonic_entry& facts, operands& line) {
  if (!facts.has(FACT_STRING_PREFIX) || line.text[1][0] != '\0' || line.text[2][0] != '\0') return;
  if (const mnemonic_rename* row = find_row<STRING_INSTRUCTIONS>({line.text[0], line.length[0]})) {
    line.length[0] = replace_word(line.text[0], row->intel);
  }
}

// The stack register number of an FPU operand text ("st0", " st3", " st(3)"), or -1.
int fpu_register_number(std::string_view text) {
  if (text == (tasm_mode ? "st" : "st0")) return 0;
  std::string_view digits = tasm_mode ? " st(" : " st";
  if (!starts_with(text, digits)) return -1;
  text.remove_prefix(digits.size());
  if (tasm_mode) {
    if (text.size() != 2 || text[1] != ')') return -1;
  } else if (text.size() != 1) {
    return -1;
  }
  return text[0] >= '0' && text[0] <= '7' ? text[0] - '0' : -1;
}

// Both operands are stack registers and the destination is not %st(0).
bool has_stack_destination(const operands& line) {
  if (line.kind[0] != OPK_FPU || line.kind[1] != OPK_FPU || line.text[2][0] != '\0') return false;
  if (fpu_register_number({line.text[0], line.length[0]}) < 0) return false;
  return fpu_register_number({line.text[1], line.length[1]}) > 0;
}

// AT&T's fsub/fsubr and fdiv/fdivr with a destination other than %st(0) are
// Intel's reverse operation. line is null for a line without operands.
std::string_view intel_mnemonic(std::string_view mnemonic, const mnemonic_entry& facts, const operands* line) {
  if (!facts.has(FACT_REVERSED_FPU)) return mnemonic;
  const x86::reversed_x87_row& row = x86::REVERSED_X87[facts.reversed_fpu];
  if (row.pops || (line != nullptr && has_stack_destination(*line))) return row.intel;
  return mnemonic;
}

// NASM reads a bare symbol as its address; AT&T means the memory at it, but
// for the target of a direct branch. The operand of a prefix is an
// instruction, and a word that is no mnemonic ("#" lines) is copied as it
// stands.
bool takes_memory_symbol(std::string_view mnemonic, const mnemonic_entry& facts) {
  return !facts.has(FACT_LINE_PREFIX) && !is_direct_branch(mnemonic) && is_mnemonic_spelling(mnemonic);
}

void write_bracketed(sink& out, std::string_view text) {
  out.put('[');
  out.write_blocks(text.data(), text.size());
  out.put(']');
}

void write_operand(sink& out, std::string_view mnemonic, const mnemonic_entry& facts, const operands& line, int n) {
  std::string_view text(line.text[n], line.length[n]);
  operand_kind kind = line.kind[n];
  bool sized = !facts.has(FACT_UNSIZED_MEMORY);
  if (tasm_mode) {
    if (sized) emit_operand_size(out, mnemonic, line.size_letter[n], kind);
    return out.write_blocks(text.data(), text.size());
  }
  if (same_text(mnemonic, "lea")) {
    if (kind == OPK_SYM) return write_bracketed(out, text);
    return out.write_blocks(text.data(), text.size());
  }
  if (sized) emit_operand_size(out, mnemonic, line.size_letter[n], kind);
  if (kind == OPK_SYM && takes_memory_symbol(mnemonic, facts)) {
    write_bracketed(out, text);
    debug_msg(2, "{op based check... bad juju}");
    return;
  }
  out.write_blocks(text.data(), text.size());
}

// Operand n in its place of the Intel order: the places but the last end in ",".
void write_placed_operand(sink& out, std::string_view mnemonic, const mnemonic_entry& facts, const operands& line,
                          int n, bool last_place) {
  if (line.text[n][0] == '\0') return;
  out.put('\t');
  write_operand(out, mnemonic, facts, line, n);
  if (!last_place) out.put(',');
}

// Intel order, destination first; "enter" and "bound" keep the AT&T order.
// (They have two operands: the empty third one stands first and is skipped.)
// Each order is written out, so every place reads a fixed operand.
void write_operands(sink& out, std::string_view mnemonic, const mnemonic_entry& facts, const operands& line) {
  write_placed_operand(out, mnemonic, facts, line, 2, false);
  if (facts.has(FACT_UNREVERSED)) {
    write_placed_operand(out, mnemonic, facts, line, 0, false);
    write_placed_operand(out, mnemonic, facts, line, 1, true);
    return;
  }
  write_placed_operand(out, mnemonic, facts, line, 1, false);
  write_placed_operand(out, mnemonic, facts, line, 0, true);
}

// AT&T's one-operand shift or rotate shifts by one; Intel names the count.
bool is_shift_by_one(const mnemonic_entry& facts, const operands& line) {
  return facts.has(FACT_SHIFT) && line.text[0][0] != '\0' && line.text[1][0] == '\0' &&
         line.text[2][0] == '\0';
}

// AT&T's two-operand shld and shrd shift by %cl; Intel names the count.
bool is_double_shift_by_cl(const mnemonic_entry& facts, const operands& line) {
  return facts.has(FACT_COUNT_IN_CL) && line.text[0][0] != '\0' && line.text[1][0] != '\0' &&
         line.text[2][0] == '\0';
}

}  // namespace

// Flattened: the operands and the output of a line inline into one function,
// which spares the calls and keeps the line's state in registers.
[[gnu::flatten]] int translate_instruction(source& in, sink& out, char* word, std::size_t length, int delimiter) {
  const mnemonic_entry& word_facts = apply_first_rename(word, length);
  if (delimiter == '\n') {
    write_mnemonic(out, intel_mnemonic({word, length}, word_facts, nullptr), word);
    out.put('\n');
    debug_msg(2, ";EOL");
    return -1;
  }

  operands line;
  for (char* text : line.text) text[0] = '\0';
  apply_second_rename(word, length, word_facts, line);
  // A second rename gives a word of other facts.
  bool renamed = word_facts.has(FACT_SECOND_RENAME);
  const mnemonic_entry& operand_facts = renamed ? look_up_mnemonic({word, length}) : word_facts;
  bool sized = size_letter_of_word({word, length}, operand_facts).sized;
  line_mnemonic operand_view{word, length, sized, 0, operand_facts.has(FACT_LINE_PREFIX)};
  int n = 0;
  while (translate_operand(line.text[n], in, operand_view, line.kind[n], line.length[n])) {
    if (++n == MAX_OPERANDS) throw fatal_error{100, "FATAL: n == 3 at line 736", 0};
  }
  bool cut = operand_view.suffix_cut != 0;
  std::string_view mnemonic(word, cut ? length - 1 : length);
  const mnemonic_entry& facts =
      renamed ? look_up_mnemonic(mnemonic) : (cut ? facts_without_last_letter(word_facts, mnemonic) : word_facts);
  rename_string_operand(facts, line);

  write_mnemonic(out, intel_mnemonic(mnemonic, facts, &line), word);
  out.put(' ');
  write_operands(out, mnemonic, facts, line);
  if (is_shift_by_one(facts, line)) out.write(",\t1");
  if (is_double_shift_by_cl(facts, line)) out.write(",\tcl");
  out.put('\n');

  if (delimiter == END_OF_INPUT) return 0;
  debug_msg(2, "{nothing more?}\n");
  return -1;
}

}  // namespace quorvex
