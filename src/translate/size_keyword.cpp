/*
 * Picks the size word that goes before an operand and writes it straight to the sink, so the call
 * has to come before the operand's own text. The operand's kind first decides whether a keyword is
 * wanted, then the mnemonic picks the table and the size letter the row. tasm_mode selects which
 * of the row's two spellings is written.
 */
#include "translate/size_keyword.hpp"

#include <string_view>

#include "base/settings.hpp"
#include "translate/instruction_tables.hpp"

namespace quorvex {

namespace {

// No row has the letter NO_SIZE_LETTER, so a missing letter finds nothing.
template <class Table>
const size_keyword* find_keyword(const Table& table, char size_letter) {
  for (const size_keyword& row : table) {
    if (row.letter == size_letter) return &row;
  }
  return nullptr;
}

bool is_branch_mnemonic(std::string_view mnemonic) { return same_text(mnemonic, "call") || starts_with(mnemonic, "j"); }

// The order matters: the general integer rows win, the FPU rows are tried only for "fi" words, and
// a branch falls back to its own row when its letter matched nothing. So "jmp" through memory with
// '\0' still gets a keyword, while "mov" with '\0' gets nullptr.
const size_keyword* integer_keyword(std::string_view mnemonic, char size_letter) {
  if (const size_keyword* row = find_keyword(INTEGER_SIZE_KEYWORDS, size_letter)) return row;
  if (starts_with(mnemonic, "fi")) {
    if (const size_keyword* row = find_keyword(FPU_INTEGER_SIZE_KEYWORDS, size_letter)) return row;
  }
  if (is_branch_mnemonic(mnemonic)) return &BRANCH_SIZE_KEYWORD;
  return nullptr;
}

void write_keyword(sink& out, const size_keyword& row) {
  std::string_view keyword = tasm_mode ? row.tasm : row.nasm;
  out.write(keyword.data(), keyword.size());
}

}  // namespace

void emit_size_keyword(sink& out, char size_letter, std::string_view word) {
  // "fild", "fistp", "fiadd" and the like take integer sizes.
  bool floating = starts_with(word, "f") && !starts_with(word, "fi");
  if (floating) {
    const size_keyword* row = find_keyword(FLOAT_SIZE_KEYWORDS, size_letter);
    if (row == nullptr) {
      debug_msg(2, "Shut up, Mr. Gumby!!!");
      return;
    }
    write_keyword(out, *row);
    return;
  }
  const size_keyword* row = integer_keyword(word, size_letter);
  if (row == nullptr) {
    debug_msg(2, "I've got my head stuck in the cupboard again!!!");
    return;
  }
  write_keyword(out, *row);
}

void emit_operand_size(sink& out, std::string_view mnemonic, char size_letter, operand_kind kind) {
  switch (kind) {
    case OPK_REG:
    case OPK_FPU:
    case OPK_ADDR:
      return;
    case OPK_NUM:
      if (same_text(mnemonic, "push")) emit_size_keyword(out, size_letter, mnemonic);
      return;
    case OPK_SYM:
      // A bare symbol after a branch is the jump target itself, not data with a size.
      if (!is_branch_mnemonic(mnemonic)) emit_size_keyword(out, size_letter, mnemonic);
      return;
    case OPK_MEM:
      emit_size_keyword(out, size_letter, mnemonic);
      return;
    // An empty operand (OPK_NONE) ends here and writes nothing.
    default:
      debug_msg(2, "*CRACK* *CRASH* *Open the door* and come in!!!");
      return;
  }
}

}  // namespace quorvex
