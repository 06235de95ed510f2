#include "driver/distinct_files.hpp"

#include <sys/stat.h>

#include <string>
#include <utility>

#include "base/fatal.hpp"
#include "base/file_handle.hpp"

namespace quorvex {
namespace {

bool same_file(const struct stat& first, const struct stat& second) {
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// "FATAL: the output x.asm is the input x.s", "... is the work file qvxtmpfl.asm".
[[noreturn]] void refuse(const char* what, const char* name, const char* other_what, const char* other) {
  std::string message = std::string("FATAL: the ") + what + " " + name + " is the " + other_what + " " + other + "\n";
  throw fatal_error{255, std::move(message), 0};
}

}  // namespace

void check_distinct_files(std::FILE* input, const char* input_name, const std::string& output_name) {
  struct stat input_info {};
  if (fstat(fileno(input), &input_info) != 0) return;
  struct stat output_info {};
  bool output_exists = stat(output_name.c_str(), &output_info) == 0;
  if (output_exists && same_file(input_info, output_info)) refuse("output", output_name.c_str(), "input", input_name);
  for (const char* work_name : WORK_FILES) {
    struct stat work_info {};
    if (lstat(work_name, &work_info) != 0) continue;
    if (same_file(input_info, work_info)) refuse("input", input_name, "work file", work_name);
    if (output_exists && same_file(output_info, work_info)) refuse("output", output_name.c_str(), "work file", work_name);
  }
}

}  // namespace quorvex
