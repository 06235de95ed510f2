// A name of the run's own for a file that has another: a directory made by
// mkdtemp in the scratch directory, holding one symbolic link. A program that
// records the name it was given for its input (NASM writes it into the
// object's file symbol) then records the one the run chose. Both are removed
// at the end of its scope and by a signal that ends the run.
#pragma once

#include <string>

namespace quorvex {

// The absolute name of an existing file (its directories resolved). Throws
// fatal_error (255) naming the file when it cannot be found.
std::string absolute_name(const std::string& name);

class scratch_link {
 public:
  // DIRECTORY/qvxlink.XXXXXX/LINK_NAME pointing at target. Throws
  // fatal_error (255) naming the path it tried.
  scratch_link(const std::string& target, const std::string& link_name);
  ~scratch_link();
  scratch_link(const scratch_link&) = delete;
  scratch_link& operator=(const scratch_link&) = delete;

  // The directory, to run the program in, and the link's name inside it.
  const std::string& directory() const { return directory_; }
  const std::string& link_name() const { return link_name_; }

 private:
  std::string directory_;
  std::string link_name_;
  std::string link_;
  int directory_slot_ = -1;
  int link_slot_ = -1;
};

}  // namespace quorvex
