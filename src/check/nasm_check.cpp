#include "check/nasm_check.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/fatal.hpp"
#include "base/removal_on_signal.hpp"
#include "base/settings.hpp"

extern char** environ;

namespace quorvex::check {
namespace {

// A file of a unique name in the temporary directory, open for reading and
// writing, closed when a child starts, removed at the end of the scope.
class scratch_file {
 public:
  explicit scratch_file(const char* role) : name_(temporary_directory() + "/qvxcheck-" + role + ".XXXXXX") {
    signals_held held;
    fd_ = mkostemp(name_.data(), O_CLOEXEC);
    if (fd_ < 0) throw_file_error("creating", name_.c_str(), errno);
    slot_ = remove_on_signal(name_.c_str());
  }
  ~scratch_file() {
    if (fd_ >= 0) close(fd_);
    signals_held held;
    unlink(name_.c_str());
    drop_removal(slot_);
  }
  scratch_file(const scratch_file&) = delete;
  scratch_file& operator=(const scratch_file&) = delete;

  const std::string& name() const { return name_; }
  int fd() const { return fd_; }

 private:
  static std::string temporary_directory() {
    const char* from_environment = std::getenv("TMPDIR");
    return from_environment != nullptr && *from_environment != '\0' ? from_environment : "/tmp";
  }

  std::string name_;
  int fd_ = -1;
  int slot_ = -1;
};

// The file actions of the child: no input, standard output and error into the messages.
class child_files {
 public:
  explicit child_files(int messages_fd) {
    posix_spawn_file_actions_init(&actions_);
    if (posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0) != 0 ||
        posix_spawn_file_actions_adddup2(&actions_, messages_fd, STDOUT_FILENO) != 0 ||
        posix_spawn_file_actions_adddup2(&actions_, messages_fd, STDERR_FILENO) != 0) {
      int error_number = errno;
      posix_spawn_file_actions_destroy(&actions_);
      throw_file_error("preparing the run of", "nasm", error_number);
    }
  }
  ~child_files() { posix_spawn_file_actions_destroy(&actions_); }
  child_files(const child_files&) = delete;
  child_files& operator=(const child_files&) = delete;

  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

int wait_for(pid_t child) {
  int wait_status = 0;
  while (waitpid(child, &wait_status, 0) < 0) {
    if (errno != EINTR) throw_file_error("waiting for", "nasm", errno);
  }
  return wait_status;
}

[[noreturn]] void throw_killed(int signal_number) {
  std::string message = "FATAL: nasm was ended by signal ";
  message.append(std::to_string(signal_number)).append(" (").append(strsignal(signal_number)).append(")\n");
  throw fatal_error{255, std::move(message), 0};
}

// getline's buffer, reused from line to line and freed at the end.
struct line_buffer {
  char* text = nullptr;
  std::size_t capacity = 0;
  ~line_buffer() { std::free(text); }
};

// Passes each line of the messages file on as a warning.
void report_messages(const scratch_file& messages, std::string_view unplaced) {
  const char* name = messages.name().c_str();
  // The child wrote through the same open file: read it again from its start.
  int reading = lseek(messages.fd(), 0, SEEK_SET) == 0 ? dup(messages.fd()) : -1;
  std::FILE* file = reading >= 0 ? fdopen(reading, "r") : nullptr;
  if (file == nullptr) {
    int error_number = errno;
    if (reading >= 0) close(reading);
    throw_file_error("reading", name, error_number);
  }
  line_buffer line;
  ssize_t length;
  while ((length = getline(&line.text, &line.capacity, file)) >= 0) {
    std::string_view message(line.text, static_cast<std::size_t>(length));
    if (!message.empty() && message.back() == '\n') message.remove_suffix(1);
    if (message.empty()) continue;
    std::fputs(nasm_warning(message, unplaced).c_str(), msg_stream);
  }
  bool failed = std::ferror(file) != 0;
  int error_number = errno;
  if (std::fclose(file) != 0 && !failed) {
    failed = true;
    error_number = errno;
  }
  if (failed) throw_file_error("reading", name, error_number);
}

// The length of "NAME:LINE" at the start of message, or 0 when it does not
// start so ("nasm: fatal: ..."): the first ':' that digits and ": " follow.
std::size_t place_length(std::string_view message) {
  for (std::size_t colon = message.find(':'); colon != std::string_view::npos; colon = message.find(':', colon + 1)) {
    if (colon == 0) continue;
    std::size_t digits_end = colon + 1;
    while (digits_end < message.size() && std::isdigit(static_cast<unsigned char>(message[digits_end]))) ++digits_end;
    if (digits_end == colon + 1) continue;
    if (message.substr(digits_end, 2) == ": ") return digits_end;
  }
  return 0;
}

}  // namespace

std::string nasm_warning(std::string_view message, std::string_view unplaced) {
  std::size_t place = place_length(message);
  std::string warning;
  if (place == 0) {
    warning.append(unplaced).append(": WARNING: ");
    // NASM's own "nasm: " lead is the one the warning gives it.
    if (message.substr(0, 6) == "nasm: ") message.remove_prefix(6);
  } else {
    warning.append(message.substr(0, place)).append(": WARNING: ");
    message.remove_prefix(place + 2);
  }
  warning.append("nasm: ").append(message).append("\n");
  return warning;
}

nasm_verdict run_nasm(const nasm_request& request) {
  scratch_file object("object");
  scratch_file messages("messages");
  std::string format(request.format);
  // NASM would take a name that starts with '-' for an option.
  std::string file = request.assembly_file.starts_with('-') ? "./" + request.assembly_file : request.assembly_file;
  char program[] = "nasm";
  char format_option[] = "-f";
  char output_option[] = "-o";
  std::string object_name = object.name();
  char* argv[] = {program, format_option, format.data(), output_option, object_name.data(), file.data(), nullptr};
  debug_msg(1, "Checking with: nasm -f %s -o %s %s\n", format.c_str(), object_name.c_str(), file.c_str());

  child_files files(messages.fd());
  pid_t child;
  int spawned = posix_spawnp(&child, program, files.get(), nullptr, argv, environ);
  if (spawned != 0) {
    if (spawned == ENOENT) {
      std::fprintf(msg_stream, "WARNING: nasm is not on PATH; %s is not checked\n", file.c_str());
    } else {
      std::fprintf(msg_stream, "WARNING: nasm could not be started (%s); %s is not checked\n", std::strerror(spawned),
                   file.c_str());
    }
    return nasm_verdict::not_started;
  }
  int wait_status = wait_for(child);
  if (WIFSIGNALED(wait_status)) throw_killed(WTERMSIG(wait_status));
  report_messages(messages, request.unplaced);
  if (WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == 0) return nasm_verdict::accepted;
  return nasm_verdict::rejected;
}

}  // namespace quorvex::check
