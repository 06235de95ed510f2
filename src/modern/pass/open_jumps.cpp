#include "modern/pass/open_jumps.hpp"

#include <algorithm>

namespace quorvex::modern {

open_jumps::open_jumps(std::span<const std::uint64_t> grown, bool short_rest)
    : grown_(grown), grown_found_(grown.size()), short_rest_(short_rest) {}

void open_jumps::count_lines(std::string_view text) {
  line_ += static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
}

std::string_view open_jumps::word(std::uint64_t line) {
  ++written_;
  auto at = std::lower_bound(grown_.begin(), grown_.end(), line);
  if (at != grown_.end() && *at == line) {
    std::size_t index = static_cast<std::size_t>(at - grown_.begin());
    if (!grown_found_[index]) ++found_;
    grown_found_[index] = true;
    return "near ";
  }
  return short_rest_ ? "short " : "";
}

}  // namespace quorvex::modern
