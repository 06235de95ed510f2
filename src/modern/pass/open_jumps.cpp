#include "modern/pass/open_jumps.hpp"

#include <algorithm>
#include <map>

namespace quorvex::modern {

open_jumps::open_jumps(std::span<const std::uint64_t> grown, bool short_rest)
    : grown_(grown), grown_found_(grown.size()), short_rest_(short_rest) {}

void open_jumps::count_lines(std::string_view text) {
  line_ += static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
}

std::string_view open_jumps::word(std::uint64_t line, const open_jump_place& place) {
  written_.push_back({line, place});
  auto at = std::lower_bound(grown_.begin(), grown_.end(), line);
  if (at != grown_.end() && *at == line) {
    std::size_t index = static_cast<std::size_t>(at - grown_.begin());
    if (!grown_found_[index]) ++found_;
    grown_found_[index] = true;
    return "near ";
  }
  return short_rest_ ? "short " : "";
}

std::vector<std::uint64_t> open_jumps::grown_by_gas(std::span<const std::uint64_t> out_of_reach) {
  // Backward jumps are noted as they come, forward ones when their size is
  // known: in the order of their lines, but for those.
  std::stable_sort(written_.begin(), written_.end(),
                   [](const written_jump& a, const written_jump& b) { return a.line < b.line; });
  // The region of the last jump that grew in each section.
  std::map<std::uint32_t, std::uint32_t> last_grown;
  std::vector<std::uint64_t> grows;
  auto jump = written_.begin();
  for (std::uint64_t line : out_of_reach) {
    jump = std::lower_bound(jump, written_.end(), line,
                            [](const written_jump& j, std::uint64_t l) { return j.line < l; });
    if (jump != written_.end() && jump->line == line) {
      const open_jump_place& place = jump->place;
      auto before = last_grown.find(place.section);
      if (place.across_alignment && before != last_grown.end() && before->second == place.region) continue;
      last_grown[place.section] = place.region;
    }
    // A line without an open jump goes as NASM named it: the next copy finds it so.
    grows.push_back(line);
  }
  return grows;
}

}  // namespace quorvex::modern
