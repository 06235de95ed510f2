// The fixed facts of the directive lines: which words are known and what each
// one writes. Code reads these tables; a new directive word is a new row.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvex {

enum class directive_handler {
  string_data,    // .ascii
  value_list,     // .byte .word .long .int
  common_block,   // .comm .lcomm
  global_symbol,  // .globl
  alignment,      // .align
  section_start,  // .text .data .bss, NASM only
};

struct directive_word {
  std::string_view word;
  directive_handler handler;
  bool needs_operands;  // without any on its line the word is a comment line
};

// Whole, case-sensitive words, tested in this order; any other word is a comment line.
inline constexpr directive_word DIRECTIVE_WORDS[] = {
    {".ascii", directive_handler::string_data, true},
    {".long", directive_handler::value_list, true},
    {".int", directive_handler::value_list, true},
    {".byte", directive_handler::value_list, true},
    {".word", directive_handler::value_list, true},
    {".comm", directive_handler::common_block, true},
    {".lcomm", directive_handler::common_block, true},
    {".globl", directive_handler::global_symbol, true},
    {".align", directive_handler::alignment, true},
    {".text", directive_handler::section_start, false},
    {".data", directive_handler::section_start, false},
    {".bss", directive_handler::section_start, false},
};

struct value_list_keyword {
  std::string_view word;
  std::string_view keyword;
};

inline constexpr value_list_keyword VALUE_LIST_KEYWORDS[] = {
    {".byte", "db "},
    {".word", "dw "},
    {".long", "dd "},
    {".int", "dd "},
};

struct common_block_form {
  std::string_view word;
  const char* trace;
  const char* broken_trace;     // no "," after the symbol
  const char* defective_trace;  // a third operand follows the size
  bool declares_global;
};

inline constexpr common_block_form COMMON_BLOCK_FORMS[] = {
    {".comm", "{.comm to dup(?)}", "{BROKEN .COMM!!!}", "{MILDLY DEFECTIVE .COMM!!!}", true},
    {".lcomm", "{.lcomm to dup(?)}", "{BROKEN .LCOMM!!!}", "{MILDLY DEFECTIVE .LCOMM!!!}", false},
};

struct section_line {
  std::string_view word;
  const char* trace;
  std::string_view line;
};

inline constexpr section_line SECTION_LINES[] = {
    {".text", "{section code start}", "segment _TEXT para public use32 class=CODE\n"},
    {".data", "{section data start}", "segment _DATA para public use32 align=4 class=DATA\n"},
    {".bss", "{section bss start}", "segment _BSS para public use32 align=4 class=BSS\n"},
};

// The .ascii escapes that stand for one byte: the letter after the backslash
// and the byte's value.
struct ascii_escape {
  char letter;
  std::uint32_t value;
};

inline constexpr ascii_escape ASCII_BYTE_ESCAPES[] = {
    {'n', 10}, {'"', 34}, {'t', 9}, {'b', 8}, {'f', 12}, {'r', 13}, {'v', 11},
};

// Weight of each digit in a numeric .ascii escape, "0" to "9": the digits
// count in eights, and "8" and "9" weigh 10 and 11.
inline constexpr std::uint32_t ASCII_DIGIT_WEIGHTS[10] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11};

// A byte value of 10 is written as the pair CR LF.
inline constexpr std::uint32_t ASCII_LINE_FEED = 10;

}  // namespace quorvex
