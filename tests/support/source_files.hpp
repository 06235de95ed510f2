// Files of the source tree the unit tests read: the fuzz seeds and
// regressions, the guards' fixtures.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace quorvex::testing {

inline const std::filesystem::path FUZZ_DIR = std::filesystem::path(QUORVEX_SOURCE_DIR) / "fuzz";

// The files of every folder of fuzz/ given that exists, in name order.
inline std::vector<std::filesystem::path> fuzz_files(std::initializer_list<const char*> folders) {
  std::vector<std::filesystem::path> files;
  for (const char* folder : folders) {
    std::filesystem::path dir = FUZZ_DIR / folder;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace quorvex::testing
