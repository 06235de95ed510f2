// How the fuzz inputs are laid out. Both targets take their first byte as the
// mode; the seeds use digits there to stay readable ('0' to '3': the default
// mode, '4' to '7': elf32, '8' and '9': win32).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "base/settings.hpp"
#include "modern/formats/format_registry.hpp"

namespace quorvex::fuzzing {

// Messages and traces are formatted all the same, then dropped.
inline void silence_messages() {
  static std::FILE* null_stream = std::fopen("/dev/null", "w");
  msg_stream = null_stream;
  console_stream = null_stream;
}

// The conversion target: bit 0 of the first byte picks TASM, bit 1 trace level 2,
// bits 2 and 3 the mode: 0 the default mode, 1 to 3 a modern format by its
// name, which has no TASM. The names stay with their selectors whatever order
// the registry lists its formats in, so that every seed keeps its format.
inline constexpr std::string_view FORMAT_SELECTORS[4] = {{}, "elf32", "win32", "elf64"};

struct run_mode {
  int tasm;
  int debug;
  const modern::object_format* format;  // null: the default mode
};

inline run_mode mode_from(std::uint8_t first) {
  unsigned mode = (first >> 2) & 3u;
  const modern::object_format* format = mode == 0 ? nullptr : modern::format_named(FORMAT_SELECTORS[mode]);
  return {format == nullptr ? first & 1 : 0, (first & 2) ? 2 : 0, format};
}

// The extern target: the listing, this line, then the work file. Without the
// line, everything is listing and the work file is empty.
inline constexpr std::string_view WORK_SEPARATOR = "\n%%\n";

inline void split_listing_and_work(const std::uint8_t* data, std::size_t size, std::string_view& listing,
                                   std::string_view& work) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  std::size_t at = all.find(WORK_SEPARATOR);
  if (at == std::string_view::npos) {
    listing = all;
    work = {};
    return;
  }
  listing = all.substr(0, at + 1);
  work = all.substr(at + WORK_SEPARATOR.size());
}

}  // namespace quorvex::fuzzing
