/*
 * Gives an existing file a second name through a symbolic link in a fresh directory; link and
 * directory go with the object or on a signal.
 */
#include "base/scratch_link.hpp"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "base/fatal.hpp"
#include "base/removal_on_signal.hpp"
#include "base/scratch_file.hpp"

namespace quorvex {

std::string absolute_name(const std::string& name) {
  char resolved[PATH_MAX];
  if (realpath(name.c_str(), resolved) == nullptr) throw_file_error("finding", name.c_str(), errno);
  return resolved;
}

scratch_link::scratch_link(const std::string& target, const std::string& link_name)
    : directory_(scratch_directory() + "/qvxlink.XXXXXX"), link_name_(link_name) {
  signals_held held;
  std::string pattern = directory_;
  if (mkdtemp(directory_.data()) == nullptr) throw_file_error("creating", pattern.c_str(), errno);
  directory_slot_ = remove_on_signal(directory_.c_str());
  link_ = directory_ + "/" + link_name_;
  if (symlink(target.c_str(), link_.c_str()) != 0) {
    int error_number = errno;
    // A constructor that throws runs no destructor of its own, so the directory and its
    // registration, which points into directory_, are undone here.
    rmdir(directory_.c_str());
    drop_removal(directory_slot_);
    throw_file_error("creating", link_.c_str(), error_number);
  }
  link_slot_ = remove_on_signal(link_.c_str());
}

scratch_link::~scratch_link() {
  signals_held held;
  // The link goes first, since rmdir removes only an empty directory.
  unlink(link_.c_str());
  drop_removal(link_slot_);
  rmdir(directory_.c_str());
  drop_removal(directory_slot_);
}

}  // namespace quorvex
