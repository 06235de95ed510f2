// An open file that closes itself.
#pragma once

#include <cstdio>
#include <memory>

namespace quorvex {

struct file_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, file_closer>;

// The work files every run makes in the current directory and leaves there.
inline constexpr const char WORK_FILE[] = "qvxtmpfl.asm";
inline constexpr const char LISTING_FILE[] = "qvxtmpfl.lst";

}  // namespace quorvex
