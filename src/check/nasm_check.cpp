#include "check/nasm_check.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "base/child_process.hpp"
#include "base/fatal.hpp"
#include "base/settings.hpp"

namespace quorvex::check {
namespace {

// A pipe whose ends are closed when a child starts.
class message_pipe {
 public:
  message_pipe() {
    if (pipe2(ends_, O_CLOEXEC) != 0) throw_file_error("making the pipe for", "nasm", errno);
  }
  ~message_pipe() {
    close_writing();
    close(ends_[0]);
  }
  message_pipe(const message_pipe&) = delete;
  message_pipe& operator=(const message_pipe&) = delete;

  int reading() const { return ends_[0]; }
  int writing() const { return ends_[1]; }
  void close_writing() {
    if (ends_[1] >= 0) close(ends_[1]);
    ends_[1] = -1;
  }

 private:
  int ends_[2] = {-1, -1};
};

[[noreturn]] void throw_killed(int signal_number) {
  std::string message = "FATAL: nasm was ended by signal ";
  message.append(std::to_string(signal_number)).append(" (").append(strsignal(signal_number)).append(")\n");
  throw fatal_error{255, std::move(message), 0};
}

constexpr std::string_view CUT_MARK = " [cut at 4096 bytes]";

// Splits what the pipe brings into lines, keeping at most MESSAGE_LIMIT bytes
// of each, so that a message of any length costs the same memory.
template <typename Handle>
void read_messages(int fd, Handle handle) {
  std::string line;
  bool cut = false;
  auto finish = [&] {
    if (cut) line.append(CUT_MARK);
    if (!line.empty()) handle(std::string_view(line));
    line.clear();
    cut = false;
  };
  char block[64 * 1024];
  for (;;) {
    ssize_t got = read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw_file_error("reading the messages of", "nasm", errno);
    if (got == 0) break;
    std::string_view rest(block, static_cast<std::size_t>(got));
    for (;;) {
      std::size_t end = rest.find('\n');
      std::string_view piece = rest.substr(0, end);
      std::size_t room = MESSAGE_LIMIT - line.size();
      if (piece.size() > room) cut = true;
      line.append(piece.substr(0, room));
      if (end == std::string_view::npos) break;
      finish();
      rest.remove_prefix(end + 1);
    }
  }
  finish();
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

// A fatal message that names no line is about NASM's own work (its object
// file, its input, its memory), not about a line of the text.
bool names_no_line_and_is_fatal(std::string_view message, std::string_view file) {
  if (place_length(message) != 0) return false;
  for (std::string_view lead : {std::string_view("nasm"), file}) {
    if (message.starts_with(lead) && message.substr(lead.size()).starts_with(": fatal: ")) return true;
  }
  return false;
}

// NASM's warning for a word alone on a line that it takes for a label. The
// modes write every label with its colon, so the word is an instruction NASM
// does not know, and the object lacks its bytes: the file is rejected.
bool took_word_for_label(std::string_view message) { return message.ends_with("[-w+label-orphan]"); }

// NASM would take a name that starts with '-' for an option.
std::string as_operand(const std::string& name) { return name.starts_with('-') ? "./" + name : name; }

// NASM's words for a short jump out of reach, and the warning its byte gives.
constexpr std::string_view OUT_OF_REACH = "error: short jump is out of range";
constexpr std::string_view BYTE_OVERFLOW = "warning: byte data exceeds bounds [-w+number-overflow]";

// The line of a message "FILE:LINE: WORDS" on file, or 0.
std::uint64_t line_of(std::string_view message, std::string_view file, std::string_view words) {
  if (!message.starts_with(file) || message.substr(file.size()).substr(0, 1) != ":") return 0;
  std::string_view rest = message.substr(file.size() + 1);
  std::uint64_t line = 0;
  auto [after, error] = std::from_chars(rest.data(), rest.data() + rest.size(), line);
  if (error != std::errc()) return 0;
  rest.remove_prefix(static_cast<std::size_t>(after - rest.data()));
  return rest.starts_with(": ") && rest.substr(2) == words ? line : 0;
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

nasm_check::nasm_check(std::string object_file) : object_(std::move(object_file)) {
  if (!object_.empty()) return;
  scratch_.emplace("check-object");
  object_ = scratch_->name();
}

// Runs NASM with options before the object and file options, each message
// line handed to take; gives the verdict of NASM's status (accepted when it
// succeeded) or not_started, with its warning.
template <typename Take>
nasm_verdict nasm_check::run_nasm(const nasm_request& request, std::span<const char* const> options,
                                  const std::string& file, Take take) {
  std::string format(request.format);
  char program[] = "nasm";
  std::string object_name = as_operand(object_);
  std::vector<char*> argv{program};
  for (const char* option : options) argv.push_back(const_cast<char*>(option));
  argv.push_back(const_cast<char*>("-f"));
  argv.push_back(format.data());
  argv.push_back(const_cast<char*>("-o"));
  argv.push_back(object_name.data());
  argv.push_back(const_cast<char*>(file.c_str()));
  argv.push_back(nullptr);
  std::string shown_options;
  for (const char* option : options) shown_options.append(" ").append(option);
  debug_msg(1, "Checking with: nasm%s -f %s -o %s %s\n", shown_options.c_str(), format.c_str(), object_name.c_str(),
            file.c_str());

  message_pipe messages;
  // No input; standard output and error into the pipe.
  child_files files(program);
  files.no_input().copy(messages.writing(), STDOUT_FILENO).copy(messages.writing(), STDERR_FILENO);
  std::string directory(request.directory);
  if (!directory.empty()) files.in_directory(directory.c_str());
  pid_t child = 0;
  int spawned = start_child(child, program, argv.data(), files.get());
  messages.close_writing();
  if (spawned != 0) {
    std::string shown(request.shown_as);
    if (spawned == ENOENT) {
      std::fprintf(msg_stream, "WARNING: nasm is not on PATH; %s is not checked\n", shown.c_str());
    } else {
      std::fprintf(msg_stream, "WARNING: nasm could not be started (%s); %s is not checked\n", std::strerror(spawned),
                   shown.c_str());
    }
    return nasm_verdict::not_started;
  }
  std::string own_fault;
  auto pass_on = [&](std::string_view message) {
    // NASM names the file it reads: the messages name the output it becomes.
    std::string named;
    if (message.starts_with(file) && message.substr(file.size()).starts_with(':')) {
      named.append(request.shown_as).append(message.substr(file.size()));
    }
    if (own_fault.empty() && names_no_line_and_is_fatal(named.empty() ? message : named, request.shown_as)) {
      own_fault = named.empty() ? message : named;
      return;
    }
    take(message, named.empty() ? message : std::string_view(named));
  };
  try {
    read_messages(messages.reading(), pass_on);
  } catch (const fatal_error&) {
    kill(child, SIGKILL);
    wait_for_child(child, program);
    throw;
  }
  int wait_status = wait_for_child(child, program);
  if (WIFSIGNALED(wait_status)) throw_killed(WTERMSIG(wait_status));
  bool succeeded = WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == 0;
  if (!own_fault.empty()) {
    if (!succeeded) {
      std::string shown(request.shown_as);
      throw fatal_error{255, "FATAL: nasm could not check " + shown + " (" + own_fault + "); " + shown +
                                 " is left as it was\n",
                        0};
    }
    take(own_fault, own_fault);
  }
  return succeeded ? nasm_verdict::accepted : nasm_verdict::rejected;
}

nasm_verdict nasm_check::run(const nasm_request& request) {
  std::string file = as_operand(request.assembly_file);
  bool word_lost = false;
  nasm_verdict verdict = run_nasm(request, {}, file, [&](std::string_view, std::string_view message) {
    word_lost = word_lost || took_word_for_label(message);
    std::fputs(nasm_warning(message, request.unplaced).c_str(), msg_stream);
  });
  return verdict == nasm_verdict::accepted && word_lost ? nasm_verdict::rejected : verdict;
}

jump_round nasm_check::run_jump_round(const nasm_request& request) {
  // The lines NASM counts are the file's own; the object stays in place
  // whatever NASM finds, so that a kept object keeps its mode and owner.
  static constexpr const char* OPTIONS[] = {"--no-line", "--keep-all"};
  std::string file = as_operand(request.assembly_file);
  jump_round round;
  round.verdict = run_nasm(request, OPTIONS, file, [&](std::string_view message, std::string_view) {
    if (std::uint64_t line = line_of(message, file, OUT_OF_REACH); line != 0) {
      if (round.out_of_reach.empty() || round.out_of_reach.back() < line) round.out_of_reach.push_back(line);
      else if (round.out_of_reach.back() != line) round.other_messages = true;
      return;
    }
    // The byte of a jump just found out of reach.
    std::uint64_t line = line_of(message, file, BYTE_OVERFLOW);
    if (line != 0 && !round.out_of_reach.empty() && round.out_of_reach.back() == line) return;
    round.other_messages = true;
  });
  return round;
}

}  // namespace quorvex::check
