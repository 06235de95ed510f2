// Runs in one directory share the work files, so each holds an advisory lock on
// the work file for its whole run and the others wait their turn.
#pragma once

namespace quorvex {

class work_lock {
 public:
  // Blocks until the lock on path is ours; without a lockable file it goes on
  // unlocked. A symbolic link or a FIFO at path is neither followed nor waited on.
  explicit work_lock(const char* path);
  ~work_lock();
  work_lock(const work_lock&) = delete;
  work_lock& operator=(const work_lock&) = delete;

 private:
  int fd_;
};

}  // namespace quorvex
