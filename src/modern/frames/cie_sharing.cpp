/*
 * Files CIEs under a key of the facts that must agree, then searches that list from its newest
 * entry for one whose instructions begin the procedure's initial operations, adding a new one when
 * none does.
 */
#include "modern/frames/cie_sharing.hpp"

namespace quorvex::modern {

cie_sharing::choice cie_sharing::select(const frame_table& table, const frame_procedure& procedure) {
  std::string facts;
  facts += static_cast<char>(procedure.return_column);
  facts += static_cast<char>(procedure.signal_frame);
  facts += static_cast<char>(procedure.personality_encoding);
  facts += static_cast<char>(procedure.lsda_encoding);
  for (int shift = 0; shift < 32; shift += 8) facts += static_cast<char>((procedure.personality >> shift) & 0xff);
  std::string_view initial =
      table.bytes().substr(procedure.program_begin, procedure.initial_end - procedure.program_begin);
  std::vector<cie>& candidates = by_facts_[std::move(facts)];
  // Operations are whole in both, so a CIE whose bytes begin the procedure's
  // first operations holds its first operations.
  for (auto at = candidates.rbegin(); at != candidates.rend(); ++at) {
    // A CIE with no instructions matches too. If the program begins at 100 and the CIE holds 3
    // bytes, the FDE's part starts at 103, so initial operations beyond the CIE's stay in the FDE.
    if (initial.starts_with(at->instructions)) {
      return {at->index, false, procedure.program_begin + static_cast<std::uint32_t>(at->instructions.size())};
    }
  }
  candidates.push_back({count_, initial});
  return {count_++, true, procedure.initial_end};
}

}  // namespace quorvex::modern
