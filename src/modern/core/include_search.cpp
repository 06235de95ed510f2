/*
 * Finds and opens the file a directive names, throwing a statement_error on failure.
 * take_file_name cuts the quoted name off the arguments, refuse_text_after_arguments checks what
 * is left, and find_file tries the candidate paths. The first candidate that opens settles the
 * search: if it is no regular file, the run is refused without trying later directories.
 */
#include "modern/core/include_search.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "modern/text/statement_error.hpp"

namespace quorvex::modern {

namespace {

// The file at path opened without waiting on a FIFO, or -1 with errno set.
int open_without_waiting(const std::string& path) { return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

// Takes over fd, a file open at path: a regular file, read blocking from here on.
found_file take_regular_file(int fd, std::string path) {
  struct stat facts {};
  if (fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
    close(fd);
    throw statement_error{path + ", which is no regular file"};
  }
  // O_NONBLOCK served only the open, so it is cleared here with the other status flags kept. Until
  // fdopen succeeds the descriptor is still this function's to close.
  int flags = fcntl(fd, F_GETFL);
  std::FILE* file = flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? fdopen(fd, "r") : nullptr;
  if (file == nullptr) {
    // Saved before close, which may overwrite errno.
    int error_number = errno;
    close(fd);
    throw statement_error{"cannot read " + path + ": " + std::strerror(error_number)};
  }
  return {file_handle(file), std::move(path), static_cast<std::int64_t>(facts.st_size)};
}

}  // namespace

std::string_view take_file_name(std::string_view& arguments, std::string_view directive) {
  // The search starts at 1 to pass the opening quote, so a lone quote ends as npos, just like a
  // missing one.
  std::size_t close = arguments.starts_with('"') ? arguments.find('"', 1) : std::string_view::npos;
  if (close == std::string_view::npos) {
    throw statement_error{"a file name in double quotes expected after \"" + std::string(directive) + '"'};
  }
  // For "a.inc",4 the closing quote is at 6: name is the 5 characters from 1, and arguments keeps
  // ,4 afterwards. The name is a view into the caller's text and lives no longer than it.
  std::string_view name = arguments.substr(1, close - 1);
  for (char c : name) {
    // Unsigned, so that bytes from 0x80 up (UTF-8 names) do not compare as negative and count as
    // control characters.
    auto byte = static_cast<unsigned char>(c);
    if (c == '\\') throw statement_error{"a file name with '\\', whose escapes the tool does not read"};
    if (byte < 0x20 || byte == 0x7f) throw statement_error{"a file name with a control character"};
  }
  if (name.empty()) throw statement_error{"an empty file name after \"" + std::string(directive) + '"'};
  arguments.remove_prefix(close + 1);
  return name;
}

void refuse_text_after_arguments(std::string_view rest, std::string_view directive) {
  for (char c : rest) {
    if (c != ' ' && c != '\t') throw statement_error{"text after the arguments of \"" + std::string(directive) + '"'};
  }
}

found_file find_file(std::string_view name, std::span<const std::string> directories) {
  std::string path(name);
  int fd = open_without_waiting(path);
  // Kept at once, because each later open may change errno; the final message gives the reason for
  // the name as written, not for the last directory.
  int first_error = errno;
  if (fd >= 0) return take_regular_file(fd, std::move(path));
  // gas looks in the directories for a relative name only.
  if (!path.starts_with('/')) {
    for (const std::string& directory : directories) {
      std::string candidate = directory;
      if (!candidate.ends_with('/')) candidate += '/';
      candidate += name;
      fd = open_without_waiting(candidate);
      if (fd >= 0) return take_regular_file(fd, std::move(candidate));
    }
  }
  std::string reason = "cannot open " + path + " for reading";
  if (!directories.empty() && !path.starts_with('/')) reason += ", nor in an -I directory";
  reason += ": ";
  reason += std::strerror(first_error);
  throw statement_error{std::move(reason)};
}

}  // namespace quorvex::modern
