// Everything the translation knows about one AT&T mnemonic, gathered at compile
// time from the tables (x86/size_letters.hpp, x86/mnemonic_rows.hpp,
// mnemonic_tables.hpp) into one hash table of whole spellings with their facts
// on each machine: a statement looks its mnemonic up once.
#pragma once

#include <cstdint>
#include <string_view>

#include "x86/machine.hpp"
#include "x86/size_letters.hpp"

namespace quorvex::modern {

enum mnemonic_bit : std::uint32_t {
  BIT_PREFIX = 1u << 0,            // a prefix word: nasm is NASM's spelling of it
  BIT_DIRECT_BRANCH = 1u << 1,     // a bare operand is a place to go, not memory
  BIT_STRING = 1u << 2,            // a string instruction: operands implied
  BIT_FAR = 1u << 3,               // lcall, ljmp
  BIT_SHIFT = 1u << 4,             // one operand shifts by one; %cl sizes nothing
  BIT_DOUBLE_SHIFT = 1u << 5,      // two operands: the count is %cl
  BIT_UNREVERSED = 1u << 6,        // AT&T writes the Intel order
  BIT_SAME_ORDER_REGISTERS = 1u << 7,  // two registers stay in AT&T's order
  BIT_OWN_MEMORY_SIZE = 1u << 8,   // the register does not size the memory operand
  BIT_UNSIZED_MEMORY = 1u << 9,    // the memory operand never takes a size word
  BIT_SIZED_IMMEDIATE = 1u << 10,  // an immediate takes the letter's size word (push)
  BIT_FAMILY = 1u << 11,           // a letter was cut: family says what it meant
  BIT_REVERSED_X87 = 1u << 12,     // AT&T's reversed x87 register forms
  BIT_REVERSED_POPS = 1u << 13,    // ... and the popping form, always reversed
  BIT_STACK = 1u << 14,            // push, pop: a segment register's size is a prefix
  BIT_WIDE = 1u << 15,             // movabs: a 64-bit immediate or address
  BIT_NAMED_ACCUMULATOR = 1u << 16,  // a second operand may name the implied accumulator
  BIT_OPERAND_SIZE_PREFIX = 1u << 17,  // the letter's 16-bit form: NASM's o16 before the word
};

struct mnemonic_facts {
  std::string_view nasm;           // NASM's word; empty: the AT&T word without its letter
  std::string_view nasm_letter;    // written after it ("d" of "stosd")
  std::string_view reversed_nasm;  // with BIT_REVERSED_X87: the word for a reversed form
  std::string_view bare_operand;   // written when the AT&T word has no operand ("ax" of fnstsw)
  std::uint32_t bits = 0;
  std::uint8_t cut = 0;            // letters to cut from the AT&T word
  std::uint8_t size = 0;           // the size the letter names, in bytes
  std::uint8_t source_size = 0;    // an extending move's source size
  x86::letter_family family = x86::letter_family::integer;

  constexpr bool has(mnemonic_bit bit) const { return (bits & bit) != 0; }
  constexpr bool operator==(const mnemonic_facts&) const = default;
};

// The facts of a lower-case AT&T word on machine m, or null for a word no
// table names there (written as it stands: most SSE and AVX mnemonics).
const mnemonic_facts* find_mnemonic(std::string_view word, const x86::machine& m);

}  // namespace quorvex::modern
