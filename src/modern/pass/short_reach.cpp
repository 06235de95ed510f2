#include "modern/pass/short_reach.hpp"

#include "modern/pass/jump_sizes.hpp"

namespace quorvex::modern {
namespace {

// A label of another section is a relocation against that section: gas
// writes the label's offset there as the addend, and stops where that offset
// and the jump's own pass a signed byte; NASM writes the addend cut to eight
// bits.
constexpr std::int64_t MOST_IN_A_BYTE = 127;

std::string beyond_the_byte(std::string_view name, offset_bounds label, offset_bounds jump) {
  if (label.most + jump.most <= MOST_IN_A_BYTE) return {};
  std::string reason = "a loop or jcxz to ";
  reason += name;
  reason += " in another section, whose offset there and the jump's may not fit the 8-bit field (NASM would cut it)";
  return reason;
}

std::string without_byte_relocations(std::string_view name) {
  return "a loop or jcxz to " + std::string(name) +
         ", no label of its section: NASM's output for the format writes no relocation of its 8-bit field";
}

void note_reach(long& unreached, long line, jump_size size) {
  if (size != jump_size::short_form && unreached == 0) unreached = line;
}

}  // namespace

std::string short_jump_refusal(std::string_view name, short_jump_place& waiting, std::uint32_t label_section,
                               offset_bounds label, const short_jump_place& jump, long& unreached,
                               bool byte_relocations) {
  if (label_section == 0) {
    if (waiting.section == 0) {
      waiting = jump;
    } else if (waiting.section != jump.section) {
      // The later ones of the first section are nearer; one of another is checked by the label's offset.
      return "loops or jcxz to " + std::string(name) + " from two sections before its label";
    }
    return {};
  }
  if (label_section != jump.section) {
    return byte_relocations ? beyond_the_byte(name, label, jump.start) : without_byte_relocations(name);
  }
  note_reach(unreached, jump.line, backward_jump_size(jump.start, label));
  return {};
}

std::string waiting_jump_refusal(std::string_view name, const short_jump_place& waiting,
                                 std::uint32_t label_section, offset_bounds label, long& unreached,
                                 bool byte_relocations) {
  if (waiting.section == 0) return {};
  if (waiting.section != label_section) {
    return byte_relocations ? beyond_the_byte(name, label, waiting.start) : without_byte_relocations(name);
  }
  // The first jump is the farthest; a two-byte one grows nothing.
  note_reach(unreached, waiting.line, forward_jump_size(waiting.start, 2, label));
  return {};
}

std::string expression_jump_reason(std::string_view what) {
  // Past a label's place the pass holds no bound the byte can be checked by.
  return "a loop or jcxz to an expression of " + std::string(what) +
         ": the tool holds only a label's own place against the 8-bit field";
}

std::string expression_jump_refusal(std::string_view name, symbol_facts& target, long line, bool byte_relocations) {
  if (!byte_relocations) return without_byte_relocations(name);
  if (target.defined) return expression_jump_reason(std::string(name) + ", a label of the file");
  if (target.expression_short_jump_line == 0) target.expression_short_jump_line = line;
  return {};
}

std::string unreached_jump_refusal(std::string_view name, const symbol_facts& target, bool byte_relocations) {
  if (target.expression_short_jump_line != 0 && target.defined) {
    return expression_jump_reason(std::string(name) + ", a label of the file");
  }
  if (!byte_relocations && target.waiting_short_jump.section != 0 && target.label_section == 0) {
    return without_byte_relocations(name);
  }
  if (target.unreached_short_jump_line == 0 || !(target.global || target.weak)) return {};
  return "a loop or jcxz to " + std::string(name) +
         ", a global or weak label of its section, beyond the reach of its 8-bit field as far as the places prove: gas "
         "relocates it against the symbol, NASM resolves the distance";
}

}  // namespace quorvex::modern
