#include "base/file_handle.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "base/fatal.hpp"

namespace quorvex {
namespace {

[[noreturn]] void throw_not_regular(const char* name) {
  std::string message = std::string("FATAL: the work file ") + name + " is not a regular file; it is left as it is\n";
  throw fatal_error{255, std::move(message), 0};
}

}  // namespace

void close_or_throw(file_handle& file, const char* name) {
  if (std::fclose(file.release()) != 0) throw_file_error("writing", name, errno);
}

void check_work_file(const char* name) {
  struct stat info {};
  if (lstat(name, &info) != 0) return;
  // A directory is what it always was: a file that cannot be opened.
  if (S_ISDIR(info.st_mode)) throw open_error{name, EISDIR};
  if (!S_ISREG(info.st_mode)) throw_not_regular(name);
}

std::FILE* open_work_file(const char* name, int flags, const char* mode) {
  int fd = open(name, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    // A link (ELOOP) or a FIFO without a reader (ENXIO).
    if (errno == ELOOP || errno == ENXIO) throw_not_regular(name);
    throw open_error{name, errno};
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    if (S_ISDIR(info.st_mode)) throw open_error{name, EISDIR};
    throw_not_regular(name);
  }
  // Regular files never block; the flag was only there for the open.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, mode);
  if (file == nullptr) {
    int error_number = errno;
    close(fd);
    throw open_error{name, error_number};
  }
  return file;
}

}  // namespace quorvex
