// Which CIE an FDE points at, as gas picks it: the newest CIE that agrees
// with the procedure on the return column, the signal-frame mark, the
// personality (encoding and routine) and the LSDA's encoding, and whose
// instructions begin the procedure's program; else a new CIE, which takes
// the procedure's first operations up to its first advance or other
// operation a CIE does not hold (frame_procedure::initial_end). A CIE is
// written just before the first FDE that uses it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modern/frames/frame_table.hpp"

namespace quorvex::modern {

class cie_sharing {
 public:
  struct choice {
    std::uint32_t index;      // the CIEs counted from 0 in the order they are written
    bool is_new;              // the procedure is the first to use it
    std::uint32_t program_start;  // where the FDE's own program starts, past the CIE's part
  };
  // The table's rows stay as they are while this lives.
  choice select(const frame_table& table, const frame_procedure& procedure);

 private:
  struct cie {
    std::uint32_t index;
    std::string_view instructions;
  };
  // The CIEs by what else they agree on, oldest first.
  std::unordered_map<std::string, std::vector<cie>> by_facts_;
  std::uint32_t count_ = 0;
};

}  // namespace quorvex::modern
