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

// A jump in the label's own section: one whose reach the places do not prove
// is noted for the end, which knows whether the label is global.
void note_reach(symbol_facts& target, long line, jump_size size) {
  if (size != jump_size::short_form && target.unreached_short_jump_line == 0) target.unreached_short_jump_line = line;
}

}  // namespace

std::string note_short_jump(std::string_view name, symbol_facts& target, const short_jump& jump) {
  if (target.label_section == 0) {
    if (target.short_jump_section == 0) {
      target.short_jump_section = jump.section;
      target.short_jump_start = jump.start;
      target.short_jump_line = jump.line;
    } else if (target.short_jump_section != jump.section) {
      // The later ones of the first section are nearer; one of another is checked by the label's offset.
      return "loops or jcxz to " + std::string(name) + " from two sections before its label";
    }
    return {};
  }
  if (target.label_section != jump.section) {
    return beyond_the_byte(name, target.label_offset, jump.start);
  }
  note_reach(target, jump.line, backward_jump_size(jump.start, target.label_offset));
  return {};
}

std::string check_short_jumps_at_label(std::string_view name, symbol_facts& target) {
  if (target.short_jump_section == 0) return {};
  if (target.short_jump_section != target.label_section) {
    return beyond_the_byte(name, target.label_offset, target.short_jump_start);
  }
  // The first jump is the farthest; a two-byte one grows nothing.
  note_reach(target, target.short_jump_line, forward_jump_size(target.short_jump_start, 2, target.label_offset));
  return {};
}

std::string check_short_jumps_at_end(std::string_view name, const symbol_facts& target) {
  if (target.unreached_short_jump_line == 0 || !(target.global || target.weak)) return {};
  return "a loop or jcxz to " + std::string(name) +
         ", a global or weak label of its section, beyond the reach of its 8-bit field as far as the places prove: gas "
         "relocates it against the symbol, NASM resolves the distance";
}

}  // namespace quorvex::modern
