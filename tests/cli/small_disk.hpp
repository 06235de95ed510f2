// A small tmpfs of a test's own, for full and read-only disks; mounting
// needs root, so the tests that use one skip themselves elsewhere.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace quorvex::testing {

#define SKIP_UNLESS_ROOT()                                                   \
  do {                                                                       \
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root"; \
  } while (false)

// A tmpfs of its own at path, unmounted when the test ends.
class small_disk {
 public:
  small_disk(const std::string& path, const std::string& options) : path_(path) {
    std::filesystem::create_directories(path);
    mounted_ = mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~small_disk() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }
  small_disk(const small_disk&) = delete;
  small_disk& operator=(const small_disk&) = delete;

  bool mounted() const { return mounted_; }
  bool make_read_only() { return mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

 private:
  std::string path_;
  bool mounted_ = false;
};

}  // namespace quorvex::testing
