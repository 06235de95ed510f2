// A file of the run's own in the scratch directory ($TMPDIR, else /tmp): made
// by mkstemp, so its name is new and nobody else's file is ever opened,
// replaced or removed through it; removed at the end of its scope and by a
// signal that ends the run.
#pragma once

#include <string>

namespace quorvex {

// $TMPDIR when it is set and not empty, else /tmp.
std::string scratch_directory();

class scratch_file {
 public:
  // DIRECTORY/qvxROLE.XXXXXX, open for reading and writing and closed when a
  // child starts. Throws fatal_error (255) naming the path it tried.
  explicit scratch_file(const char* role);
  ~scratch_file();
  scratch_file(const scratch_file&) = delete;
  scratch_file& operator=(const scratch_file&) = delete;

  const std::string& name() const { return name_; }
  int fd() const { return fd_; }

 private:
  std::string name_;
  int fd_ = -1;
  int slot_ = -1;
};

}  // namespace quorvex
