#include "driver/replacement_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/fatal.hpp"
#include "base/removal_on_signal.hpp"

namespace quorvex {
namespace {

// The temporary file's name: the target's directory, then a short fixed
// pattern, so that a target name of any length leaves room for it.
std::string temporary_pattern(const std::string& target) {
  std::string::size_type slash = target.rfind('/');
  std::string pattern = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  return pattern + "qvxnew.XXXXXX";
}

// What fopen "w" would make: 0666 less the umask.
mode_t mode_after_umask() {
  mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// The new file takes the place of the old one for its readers too: a file
// kept from others stays so. The owner changes only where the tool may
// change it (as root); elsewhere the new file is the user's, as the old one
// most likely was.
void take_mode_and_owner(int fd, const std::string& target) {
  struct stat old {};
  if (stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
    if (fchmod(fd, mode_after_umask()) != 0) throw open_error{target, errno};
    return;
  }
  if ((old.st_uid != geteuid() || old.st_gid != getegid()) && fchown(fd, old.st_uid, old.st_gid) != 0 &&
      errno != EPERM) {
    throw open_error{target, errno};
  }
  if (fchmod(fd, old.st_mode & 07777) != 0) throw open_error{target, errno};
}

// Refuses what fopen "w" on the target would refuse: a directory, or an
// existing file that may not be written.
void check_target(const std::string& target) {
  struct stat info {};
  if (stat(target.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode)) throw open_error{target, EISDIR};
  if (access(target.c_str(), W_OK) != 0) throw open_error{target, errno};
}

}  // namespace

replacement_file::replacement_file(const std::string& target) : target_(target), temporary_(temporary_pattern(target)) {
  check_target(target_);
  int fd;
  {
    // No signal between the file's making and its registration.
    signals_held held;
    fd = mkstemp(temporary_.data());
    if (fd < 0) throw open_error{target_, errno};
    slot_ = remove_on_signal(temporary_.c_str());
  }
  try {
    take_mode_and_owner(fd, target_);
    if ((file_ = fdopen(fd, "w+")) == nullptr) throw open_error{target_, errno};
  } catch (const open_error&) {
    // No destructor runs for a constructor that throws.
    close(fd);
    signals_held held;
    unlink(temporary_.c_str());
    drop_removal(slot_);
    throw;
  }
}

std::FILE* replacement_file::get() const { return file_; }

void replacement_file::flush() {
  if (std::fflush(file_) != 0) throw_file_error("writing", target_.c_str(), errno);
}

void replacement_file::restart() {
  flush();
  if (ftruncate(fileno(file_), 0) != 0) throw_file_error("writing", target_.c_str(), errno);
  std::rewind(file_);
}

void replacement_file::finish() {
  std::FILE* file = file_;
  file_ = nullptr;
  bool written = std::fflush(file) == 0 && !std::ferror(file);
  int error_number = errno;
  if (std::fclose(file) != 0 && written) {
    written = false;
    error_number = errno;
  }
  if (!written) throw_file_error("writing", target_.c_str(), error_number);
}

void replacement_file::commit() {
  if (file_ != nullptr) finish();
  // A directory that took the target's place during the run is reported as at the start.
  check_target(target_);
  signals_held held;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) throw_file_error("replacing", target_.c_str(), errno);
  drop_removal(slot_);
  slot_ = -1;
  temporary_.clear();
}

replacement_file::~replacement_file() {
  if (file_ != nullptr) std::fclose(file_);
  if (temporary_.empty()) return;
  signals_held held;
  std::remove(temporary_.c_str());
  drop_removal(slot_);
}

}  // namespace quorvex
