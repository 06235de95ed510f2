// The assembler runs of the modern modes: NASM on a finished output file,
// its messages passed on as warnings, and the rounds before it that find
// the jumps to grow. It knows assemblers and files, nothing
// of the syntax the file was converted from.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/scratch_file.hpp"

namespace quorvex::check {

enum class nasm_verdict {
  accepted,     // NASM assembled the file (warnings, if any, are printed)
  rejected,     // NASM ended with a failure status, or took a word for a label
  not_started,  // no NASM to run (a warning says why)
};

struct nasm_request {
  std::string_view format;     // NASM's -f argument: "elf32", "win32"
  std::string assembly_file;   // the file NASM reads
  std::string_view shown_as;   // its name in the messages (the output it becomes)
  std::string_view unplaced;   // the file that messages naming no file and line are put on
  std::string_view directory = {};  // where NASM runs (empty: here); then the object's name is absolute
};

// What one round of the jump sizes' check found (run_jump_round).
struct jump_round {
  nasm_verdict verdict = nasm_verdict::rejected;  // accepted: NASM's status was 0
  // The lines, ascending, on which NASM found a short jump out of reach.
  std::vector<std::uint64_t> out_of_reach;
  bool other_messages = false;  // NASM said anything else
};

// The longest NASM message passed on whole; a longer one is cut, and marked so.
inline constexpr std::size_t MESSAGE_LIMIT = 4096;

// The check's object file, made in the scratch directory when the check is
// set up, before the output is committed: a run whose check cannot run then
// stops with its output as it was. A run that keeps the object names the
// file NASM writes it to instead, made by the caller beforehand.
class nasm_check {
 public:
  // NASM writes its object to object_file, or to a scratch file when it is
  // empty. Throws fatal_error (255) naming the scratch path when that cannot
  // be made.
  explicit nasm_check(std::string object_file = {});

  // Runs "nasm -f FORMAT -o OBJECT FILE" once, found on PATH and started
  // without a shell, its standard output and error read through a pipe. Each
  // message becomes a line "FILE:LINE: WARNING: nasm: TEXT" on msg_stream,
  // FILE:LINE as NASM gives it (a %line directive names the input), or
  // "UNPLACED: WARNING: nasm: TEXT" for a message that names no place.
  // Throws fatal_error (255) when NASM is ended by a signal, or fails with a
  // fatal message that names no line (it could not write its object, read
  // the file, or get memory): the check could not run, which says nothing of
  // the text.
  nasm_verdict run(const nasm_request& request);

  // Runs "nasm --no-line --keep-all -f FORMAT -o OBJECT FILE": its messages
  // are not passed on but read for the short jumps out of reach, on the
  // file's own lines. The object stays, whole or not. Throws and warns as
  // run() does when NASM cannot check the file, or is missing (verdict
  // not_started).
  jump_round run_jump_round(const nasm_request& request);

 private:
  template <typename Take>
  nasm_verdict run_nasm(const nasm_request& request, std::span<const char* const> options, const std::string& file,
                        Take take);

  std::optional<scratch_file> scratch_;
  std::string object_;
};

// The warning line for one line of NASM's messages (no line end in message).
std::string nasm_warning(std::string_view message, std::string_view unplaced);

}  // namespace quorvex::check
