// Marks for what a symbol's final facts decide. ELF's COMDAT copies (core/
// symbol_table.hpp) are reached through the symbol, not through this file's
// copy, and a use may come before the .weak, the label or the section that
// decides it: the pass leaves a mark in its text, and the copy under the
// declarations writes the mark's words for the symbol's choice.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "modern/core/symbol_table.hpp"
#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

enum class symbol_mark : char {
  // Before a field gas sized in full as the name had no value yet: its width
  // when a later .set made the name a number, or nothing.
  late_immediate_dword = 'D',
  late_immediate_word = 'W',
  late_displacement_dword = 'd',
  late_displacement_word = 'w',
  absolute = 's',     // after an absolute reference: " wrt ..sym", or nothing
  label = 'c',        // after a label's name: "??copy" when a common takes the name, or nothing
  lea_mnemonic = 'l',  // "mov" for a GOT load of the linker's copy, or "lea"
  gotoff_suffix = 'g',  // " wrt ..got" with that load, or " wrt ..gotoff"
  rip_relative = 'p',   // in a %rip-relative field: " wrt ..plt", or nothing
};

// Appends the mark for the symbol of table entry `entry` (an index).
void append_symbol_mark(nasm_text& out, symbol_mark kind, std::uint32_t entry);

// The words for the mark at the front of text (text starts with TEXT_MARK)
// and the bytes it took; 0 bytes when text holds no whole symbol mark.
std::size_t read_symbol_mark(std::string_view text, std::span<const std::uint8_t> choices, std::string_view& words);

}  // namespace quorvex::modern
