/*
 * Holds an exclusive flock from construction until the destructor closes the descriptor.
 */
#include "driver/work_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace quorvex {

work_lock::work_lock(const char* path) : fd_(open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666)) {
  if (fd_ < 0) return;
  // A handled signal can end the wait early with EINTR, so only that error retries.
  while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

work_lock::~work_lock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace quorvex
