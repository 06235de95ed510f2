#include "base/fatal.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/settings.hpp"

namespace quorvex {

void print_fatal(const fatal_error& fatal) {
  if (fatal.trace_level > 0) {
    debug_msg(fatal.trace_level, "%s", fatal.message.c_str());
    return;
  }
  std::fputs(fatal.message.c_str(), msg_stream);
}

void print_open_error(const open_error& failure) {
  std::fprintf(msg_stream, "FATAL: Error on opening %s; ", failure.name.c_str());
  std::fflush(msg_stream);
  std::fprintf(stderr, "fopen: %s\n", std::strerror(failure.error_number));
}

std::FILE* open_or_throw(const char* name, const char* mode) {
  std::FILE* file = std::fopen(name, mode);
  if (file == nullptr) throw open_error{name, errno};
  struct stat info {};
  if (fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(file);
    throw open_error{name, EISDIR};
  }
  return file;
}

void throw_file_error(const char* action, const char* name, int error_number) {
  std::string message = "FATAL: Error on ";
  message.append(action).append(" ").append(name).append(": ").append(std::strerror(error_number)).append("\n");
  throw fatal_error{255, std::move(message), 0};
}

}  // namespace quorvex
