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

  struct alignas(SLOT_SIZE) slot {
    std::uint32_t hash;
    std::uint8_t statement_size;  // 0 for a slot never filled
    std::uint8_t text_size;
    std::uint8_t name_count;
    // Each name as a place in the statement: the same text has it at the same place.
    std::array<std::uint8_t, MAX_NAMES> name_starts;
    std::array<std::uint8_t, MAX_NAMES> name_sizes;
    std::uint8_t least, most;  // written_instruction's length
    jump_kind jump;
    std::uint8_t target_at;
    std::uint8_t asked_names;
    // The statement, then its NASM text.
    std::array<char, SLOT_SIZE - 18> bytes;
  };
  static_assert(sizeof(slot) == SLOT_SIZE);

  static bool length_holds(const slot& kept, std::string_view statement, statement_context& ctx);

  std::unique_ptr<slot[]> slots_;
};

}  // namespace quorvex::modern
