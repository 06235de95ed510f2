// Where a place in a section may lie, as gas lays the section out: the
// least and the most offset over every choice of jump sizes and padding. A
// pass adds each statement's bounds to its section's, so that between two
// places the distance lies within the difference of their least offsets and
// that of their most ones.
#pragma once

#include <cstdint>

namespace quorvex::modern {

// Far past any section: what follows data of unknown size.
inline constexpr std::int64_t UNBOUNDED_OFFSET = std::int64_t{1} << 60;

struct offset_bounds {
  std::int64_t least = 0;
  std::int64_t most = 0;

  constexpr bool exact() const { return least == most; }
  // more_least and more_most are not negative.
  constexpr void add(std::int64_t more_least, std::int64_t more_most) {
    least = more_least >= UNBOUNDED_OFFSET - least ? UNBOUNDED_OFFSET : least + more_least;
    most = more_most >= UNBOUNDED_OFFSET - most ? UNBOUNDED_OFFSET : most + more_most;
  }
};

}  // namespace quorvex::modern
