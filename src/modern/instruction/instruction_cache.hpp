// The translations of instruction statements met before. Compiler output says
// "movl %eax, (%esp)" or "popl %ebx" again and again, and what a statement
// becomes (its NASM text and the names it uses) depends on its own text and the
// format alone (but for numeric local label references, which are never kept),
// so a statement seen before is written from its slot. A fixed
// number of slots, each holding the last statement that hashed there: the
// memory stays the same however long the input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "modern/text/nasm_text.hpp"
#include "modern/core/statement_context.hpp"
#include "modern/instruction/instruction_length.hpp"

namespace quorvex::modern {

class instruction_cache {
 public:
  instruction_cache();

  // As append_instruction: appends the statement's NASM text to out, notes
  // each name it uses with ctx, in the same order, and sets written. A
  // statement that cannot be written throws as there, and is not kept. A
  // length that depends on names with values is kept only while none of its
  // names has one.
  void append(std::string_view statement, statement_context& ctx, nasm_text& out, written_instruction& written);

  // A slot is one cache line; a statement whose text does not fit beside it,
  // or with more names than this, is translated each time.
  static constexpr std::size_t SLOT_SIZE = 64;
  static constexpr std::size_t MAX_NAMES = 3;

 private:
  // A power of two; half a megabyte, so that the table stays in a 1 MiB
  // second-level cache beside the rest of the pass's working set.
  static constexpr std::size_t SLOTS = 8192;

  // The header is packed so that the statement and its text have the room
  // they had before lengths were kept: a longer header leaves more compiler
  // statements too long for a slot, to be translated each time.
  struct alignas(SLOT_SIZE) slot {
    std::uint16_t hash;           // the hash's bits above those that place the slot
    std::uint8_t statement_size;  // 0 for a slot never filled
    std::uint8_t text_size;
    std::uint8_t name_count : 2;
    std::uint8_t jump : 2;        // written_instruction's jump_kind
    std::uint8_t asked_names : 1;
    // Each name as a place in the statement: the same text has it at the same place.
    std::array<std::uint8_t, MAX_NAMES> name_starts;
    std::array<std::uint8_t, MAX_NAMES> name_sizes;
    std::uint8_t least : 4, most : 4;  // written_instruction's length; gas's are at most 15 bytes
    std::uint8_t target_at;
    // The statement, then its NASM text.
    std::array<char, SLOT_SIZE - 13> bytes;
  };
  static_assert(sizeof(slot) == SLOT_SIZE);

  static bool length_holds(const slot& kept, std::string_view statement, statement_context& ctx);
  static bool names_hold(const slot& kept, std::string_view statement, statement_context& ctx);

  std::unique_ptr<slot[]> slots_;
};

}  // namespace quorvex::modern
