// A line of the input files as one number: the file's number (0 the input
// itself, then each file .include reads, numbered when first read) above the
// line's. Whatever keeps a line for a later message keeps its file with it.
#pragma once

#include <cstdint>

namespace quorvex::modern {

static_assert(sizeof(long) == 8, "a place keeps the file's number above a line's 40 bits");

inline constexpr int PLACE_FILE_SHIFT = 40;

constexpr long input_place(std::uint32_t file, long line) {
  return static_cast<long>(static_cast<std::uint64_t>(file) << PLACE_FILE_SHIFT) | line;
}
constexpr long place_line(long place) { return place & ((long{1} << PLACE_FILE_SHIFT) - 1); }
constexpr std::uint32_t place_file(long place) { return static_cast<std::uint32_t>(place >> PLACE_FILE_SHIFT); }

}  // namespace quorvex::modern
