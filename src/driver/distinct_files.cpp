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

// "FATAL: the output x.asm is the input x.s", "... is the work file qvxtmpfl.asm",
// "FATAL: the object x.asm is the output x.asm".
[[noreturn]] void refuse(const char* what, const char* name, const char* other_what, const char* other) {
  std::string message = std::string("FATAL: the ") + what + " " + name + " is the " + other_what + " " + other + "\n";
  throw fatal_error{255, std::move(message), 0};
}

// The directory part of a name ("." for none) and its last component.
std::pair<std::string, std::string> split_name(const std::string& name) {
  std::string::size_type slash = name.rfind('/');
  if (slash == std::string::npos) return {".", name};
  return {slash == 0 ? "/" : name.substr(0, slash), name.substr(slash + 1)};
}

// Whether two names reach one file: by what they name where both exist, by
// their directory and last component where neither does yet.
bool same_place(const std::string& first, const std::string& second) {
  struct stat first_info {};
  struct stat second_info {};
  bool first_exists = stat(first.c_str(), &first_info) == 0;
  bool second_exists = stat(second.c_str(), &second_info) == 0;
  if (first_exists || second_exists) {
    return first_exists && second_exists && same_file(first_info, second_info);
  }
  auto [first_directory, first_last] = split_name(first);
  auto [second_directory, second_last] = split_name(second);
  return first_last == second_last && stat(first_directory.c_str(), &first_info) == 0 &&
         stat(second_directory.c_str(), &second_info) == 0 && same_file(first_info, second_info);
}

}  // namespace

void check_distinct_object(std::FILE* input, const char* input_name, const std::string& output_name,
                           const std::string& object_name) {
  struct stat input_info {};
  struct stat object_info {};
  if (fstat(fileno(input), &input_info) == 0 && stat(object_name.c_str(), &object_info) == 0 &&
      same_file(input_info, object_info)) {
    refuse("object", object_name.c_str(), "input", input_name);
  }
  if (same_place(object_name, output_name)) refuse("object", object_name.c_str(), "output", output_name.c_str());
}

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
