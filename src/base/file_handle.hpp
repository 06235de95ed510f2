// An open file that closes itself, and the work files of the default mode's run.
#pragma once

#include <cstdio>
#include <memory>

namespace quorvex {

struct file_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, file_closer>;

// Closes the file and throws fatal_error naming it when the close (with the
// flush of what is still buffered) fails.
void close_or_throw(file_handle& file, const char* name);

// The work files every run makes in the current directory and leaves there:
// the text the assembler reads, its messages, and the object it writes.
inline constexpr const char WORK_FILE[] = "qvxtmpfl.asm";
inline constexpr const char LISTING_FILE[] = "qvxtmpfl.lst";
inline constexpr const char OBJECT_FILE[] = "qvxtmpfl.obj";
inline constexpr const char* WORK_FILES[] = {WORK_FILE, LISTING_FILE, OBJECT_FILE};

// Throws fatal_error when a file stands at name that is not a regular file (a
// symbolic link, a FIFO): another user may have planted it. A directory there
// throws open_error (EISDIR), as an open of it would.
void check_work_file(const char* name);

// Opens a work file with the open flags (O_RDONLY, or O_WRONLY with O_CREAT
// and O_TRUNC) and the stdio mode that go together, never through a symbolic
// link and never waiting on a FIFO. Throws as check_work_file does, and
// open_error when it cannot be opened.
std::FILE* open_work_file(const char* name, int flags, const char* mode);

}  // namespace quorvex
