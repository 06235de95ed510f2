// A new version of a user's file: written to a temporary file beside it (mkstemp; the mode, and
// where the tool may the owner, of the file it replaces, else the mode after the umask as a plain
// fopen "w" would give), renamed over the target only by commit(), removed on destruction and by
// a signal that ends the run otherwise.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace quorvex {

class replacement_file {
 public:
  // Throws open_error{target, errno} when no file can be made there.
  explicit replacement_file(const std::string& target);
  std::FILE* get() const;
  // Checked flush and close: the temporary file is whole on disk, for a
  // reader, and get() is done with. Throws fatal_error (255, the message
  // names the file and strerror) on failure.
  void finish();
  // finish() unless done, then rename over target; throws as finish() does,
  // and open_error as the constructor does when a directory or a file that
  // may not be written stands at the target by then.
  void commit();
  ~replacement_file();

  replacement_file(const replacement_file&) = delete;
  replacement_file& operator=(const replacement_file&) = delete;

  // The temporary file's name (empty after commit).
  const std::string& temporary_name() const { return temporary_; }
  // Checked flush: what is written so far is on disk for a reader, and
  // get() goes on; throws fatal_error like commit().
  void flush();
  // Empties the temporary file and sets it back to its start, for a new
  // version written from scratch; throws fatal_error like commit().
  void restart();

 private:
  std::string target_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  int slot_ = -1;  // the place of temporary_ in the signal handler's list
};

}  // namespace quorvex
