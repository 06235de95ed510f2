// One AT&T operand in, its Intel text and kind out; the mnemonic loses its
// size suffix at most once per line.
#pragma once

#include <cstddef>
#include <string_view>

#include "lex/short_copy.hpp"
#include "lex/source.hpp"
#include "lex/token.hpp"

namespace quorvex {

enum operand_kind : int {
  OPK_NONE = 0,
  OPK_REG = 1,
  OPK_NUM = 2,
  OPK_SYM = 4,
  OPK_MEM = 8,
  OPK_FPU = 16,
  OPK_ADDR = 32,
};

// Every operand text buffer has this size: room for ten terms of the longest
// token with their brackets, prefixes, separators and NASM's "$" before reserved
// names (operand.cpp checks it).
inline constexpr int OPERAND_TEXT_SIZE = 27 * TOKEN_SIZE;
// A text at the start of its buffer can be written in whole blocks (sink::write_blocks).
static_assert(OPERAND_TEXT_SIZE % COPY_BLOCK == 0);

// Appends the Intel form of one term to text and returns its kind. The term's
// dots become underscores in place.
operand_kind translate_term(char* text, char* term);

// Reads one operand up to a ",", a line end or the end of input into text
// (OPERAND_TEXT_SIZE). word is the line's first word, which may lose its size
// suffix while suffix_cut is 0. Returns -1 when a "," ended the operand, else 0.
// Throws fatal_error (status 255) when a memory reference runs out of term slots.
int translate_operand(char* text, source& in, char* word, operand_kind& kind, int& suffix_cut);

// The mnemonic of an instruction line as its operands see it, for a caller that
// has looked it up already: its buffer, its length before the suffix cut,
// whether its last letter is a size letter (the size-letter rows), the line's
// suffix_cut flag, and whether the word is a prefix (LINE_PREFIXES), whose
// operand is an instruction and holds no names.
struct line_mnemonic {
  char* word;
  std::size_t length;
  bool sized;
  int suffix_cut;
  bool line_prefix;
};

// Whether the operands of the line hold names, which get NASM's "$" where NASM
// reserves them: a directive's do, and an instruction's unless its word is a
// prefix or no mnemonic ("#", "mul:b"). Asked only once such a name is met.
bool operands_hold_names(const line_mnemonic& mnemonic);

// The view of a word that nobody has looked up, with the line's suffix_cut flag.
line_mnemonic view_of_word(char* word, int suffix_cut);

// translate_operand for that caller; it also gets the length of the text.
int translate_operand(char* text, source& in, line_mnemonic& mnemonic, operand_kind& kind,
                      std::size_t& text_length);

}  // namespace quorvex
