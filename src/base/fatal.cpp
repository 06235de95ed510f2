/*
 * Builds and prints the errors that end a run. The throwing functions pack a failed file call into
 * a fatal_error or an open_error, and the print functions write these to msg_stream, with the
 * reason for a failed open on stderr.
 */
#include "base/fatal.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "base/settings.hpp"

namespace quorvex {

namespace {

constexpr char CUT_MARK[] = " [cut at 4096 characters]";

// The message as it can be read on a terminal: see print_fatal.
std::string readable(std::string_view message) {
  bool line_end = message.ends_with('\n');
  if (line_end) message.remove_suffix(1);
  bool cut = message.size() > FATAL_MESSAGE_LIMIT;
  // Cut before the escaping, so the limit counts characters of the message itself: 4096 bytes of
  // 0x1b still come out as 16384 characters.
  if (cut) message = message.substr(0, FATAL_MESSAGE_LIMIT);
  std::string text;
  for (char c : message) {
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable; as a signed char they
    // would be negative and get escaped.
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      text += c;
    } else if (c == '\t') {
      text += c;
    } else if (c == '\0') {
      text += "\\0";
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      text += escape;
    }
  }
  if (cut) text += CUT_MARK;
  if (line_end) text += '\n';
  return text;
}

}  // namespace

void print_fatal(const fatal_error& fatal) {
  if (fatal.trace_level > 0 && debug_level >= fatal.trace_level) {
    std::fputs(fatal.trace.c_str(), msg_stream);
    // The message starts a line of its own.
    if (!fatal.trace.ends_with('\n')) std::fputc('\n', msg_stream);
  }
  std::fputs(readable(fatal.message).c_str(), msg_stream);
}

void print_open_error(const open_error& failure) {
  std::fprintf(msg_stream, "FATAL: Error on opening %s; ", failure.name.c_str());
  // Flushed so that the two halves keep their order when both streams lead to the same place.
  std::fflush(msg_stream);
  std::fprintf(stderr, "fopen: %s\n", std::strerror(failure.error_number));
}

std::FILE* open_or_throw(const char* name, const char* mode) {
  std::FILE* file = std::fopen(name, mode);
  if (file == nullptr) throw open_error{name, errno};
  struct stat info {};
  // On Linux, fopen for reading succeeds on a directory, and only the later reads would fail.
  if (fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(file);
    throw open_error{name, EISDIR};
  }
  return file;
}

void throw_file_error(const char* action, const char* name, int error_number) {
  std::string message = "FATAL: Error on ";
  message.append(action).append(" ").append(name).append(": ").append(std::strerror(error_number)).append("\n");
  throw fatal_error{255, std::move(message), 0};
}

void check_standard_output() {
  bool flushed = std::fflush(stdout) == 0;
  int error_number = errno;
  if (flushed && std::ferror(stdout) == 0) return;
  msg_stream = stderr;
  if (!flushed) throw_file_error("writing", "the standard output", error_number);
  // The failed write came earlier, so errno no longer tells its reason.
  throw fatal_error{255, "FATAL: Error on writing the standard output\n", 0};
}

}  // namespace quorvex
