#include "modern/core/relocation_table.hpp"

namespace quorvex::modern {

const relocation_row* find_relocation(std::string_view gas_suffix) {
  for (const relocation_row& row : RELOCATIONS) {
    if (row.gas_suffix.size() != gas_suffix.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < gas_suffix.size() && same; ++i) {
      char c = gas_suffix[i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      same = c == row.gas_suffix[i];
    }
    if (same) return &row;
  }
  return nullptr;
}

}  // namespace quorvex::modern
