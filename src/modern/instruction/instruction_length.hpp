// The bytes gas encodes an instruction statement in, as a bound the pass
// adds to its section's offset, and whether the statement is a relative jump
// to one label, whose size the pass may prove.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "modern/core/statement_context.hpp"
#include "modern/instruction/mnemonic_facts.hpp"
#include "modern/instruction/operand_text.hpp"
#include "x86/encoding_lengths.hpp"

namespace quorvex::modern {

enum class jump_kind : std::uint8_t {
  none,
  unconditional,  // jmp: EB rel8 or E9 rel32
  conditional,    // jCC: 7x rel8 or 0F 8x rel32
  short_only,     // jecxz, loop: rel8 alone
};

// What the pass learns of an instruction statement beside its text.
struct written_instruction {
  x86::length_bounds length = x86::ANY_INSTRUCTION;
  jump_kind jump = jump_kind::none;  // a jump to one name or numeric label, without prefixes
  std::uint8_t target_at = 0;        // where the jump's target starts in the statement's NASM text
  bool asked_names = false;          // the length depends on which names had values when it was written
  // For a jecxz or loop to an expression ("ext+4", ".+2"), the symbols it
  // names, up to 2: the pass holds only a label's place against the field.
  std::uint8_t short_only_expression_names = 0;
};

// The length bound of a statement: prefixes (each a byte; -1 for one that
// changes the address size, which leaves the length unknown), then the
// instruction NASM's word (stem then letter: "stos" "d") names with its AT&T operands. Asks ctx
// whether a name in a displacement or an immediate has a value gas knows.
written_instruction instruction_length(std::string_view stem, std::string_view letter, const mnemonic_facts& facts, int prefixes,
                                       std::span<const att_operand> operands, statement_context& ctx);

}  // namespace quorvex::modern
