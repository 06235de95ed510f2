/*
 * Makes a temporary file that lasts as long as its object, and keeps its name registered for
 * removal by a signal.
 */
#include "base/scratch_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/fatal.hpp"
#include "base/removal_on_signal.hpp"

namespace quorvex {

std::string scratch_directory() {
  const char* from_environment = std::getenv("TMPDIR");
  return from_environment != nullptr && *from_environment != '\0' ? from_environment : "/tmp";
}

scratch_file::scratch_file(const char* role) : name_(scratch_directory() + "/qvx" + role + ".XXXXXX") {
  // No handled signal may end the run between the file's creation and the registration of its
  // name, or the file would stay behind.
  signals_held held;
  std::string pattern = name_;
  fd_ = mkostemp(name_.data(), O_CLOEXEC);
  // mkostemp leaves the pattern as it was on failure; the message names it so.
  if (fd_ < 0) throw_file_error("creating", pattern.c_str(), errno);
  slot_ = remove_on_signal(name_.c_str());
}

scratch_file::~scratch_file() {
  close(fd_);
  signals_held held;
  unlink(name_.c_str());
  drop_removal(slot_);
}

}  // namespace quorvex
