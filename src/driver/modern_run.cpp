#include "driver/modern_run.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

#include "base/fatal.hpp"
#include "base/file_handle.hpp"
#include "base/output_header.hpp"
#include "base/scratch_file.hpp"
#include "base/scratch_link.hpp"
#include "base/settings.hpp"
#include "check/nasm_check.hpp"
#include "driver/distinct_files.hpp"
#include "driver/replacement_file.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/pass/convert_file.hpp"
#include "modern/pass/open_jumps.hpp"
#include "modern/pass/own_section_branches.hpp"

namespace quorvex {
namespace {

// "; dropped: 120 .cfi_*, 1 .file, 1 .ident (122 lines)", or nothing when
// nothing was dropped.
void write_dropped_line(sink& out, const std::vector<modern::dropped_lines>& dropped) {
  if (dropped.empty()) return;
  out.write("; dropped:");
  long total = 0;
  const char* separator = " ";
  for (const modern::dropped_lines& kind : dropped) {
    out.write(separator);
    out.write_int(kind.lines);
    out.put(' ');
    out.write(kind.kind.data(), kind.kind.size());
    total += kind.lines;
    separator = ", ";
  }
  out.write(" (");
  out.write_int(total);
  out.write(total == 1 ? " line)\n" : " lines)\n");
}

// The header, the declarations, the dropped line and an empty line: the
// number of lines they take.
std::uint64_t write_head(std::FILE* file, const std::string& output_name, const modern::conversion_result& result) {
  sink out(file, output_name.c_str());
  for (const char* line : HEADER_LINES) {
    out.write(line);
    out.put('\n');
  }
  for (const std::string& declaration : result.declarations) {
    out.write(declaration.data(), declaration.size());
    out.put('\n');
  }
  write_dropped_line(out, result.dropped);
  out.put('\n');
  out.flush();
  return std::size(HEADER_LINES) + result.declarations.size() + (result.dropped.empty() ? 0 : 1) + 1;
}

// Appends the whole of text (read from its start) to file, a block at a time.
void copy_text(const scratch_file& text, std::FILE* file, const std::string& output_name) {
  const char* text_name = text.name().c_str();
  if (lseek(text.fd(), 0, SEEK_SET) != 0) throw_file_error("reading", text_name, errno);
  static char block[64 * 1024];
  for (;;) {
    ssize_t got = read(text.fd(), block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw_file_error("reading", text_name, errno);
    if (got == 0) return;
    std::size_t length = static_cast<std::size_t>(got);
    if (std::fwrite(block, 1, length, file) != length) throw_file_error("writing", output_name.c_str(), errno);
  }
}

// A stream of its own on the scratch file, at the file's current place.
file_handle stream_on(const scratch_file& text, const char* mode, const char* doing) {
  int fd = dup(text.fd());
  std::FILE* stream = fd >= 0 ? fdopen(fd, mode) : nullptr;
  if (stream == nullptr) {
    int error_number = errno;
    if (fd >= 0) close(fd);
    throw_file_error(doing, text.name().c_str(), error_number);
  }
  return file_handle(stream);
}

// Appends the text (read from its start) to file with the branches to a
// label of their own section and the forward jumps' sizes mended.
void copy_text_mending_branches(const scratch_file& text, std::FILE* file, const std::string& output_name,
                                const modern::conversion_result& result, modern::open_jumps* open) {
  if (lseek(text.fd(), 0, SEEK_SET) != 0) throw_file_error("reading", text.name().c_str(), errno);
  file_handle reading(stream_on(text, "r", "reading"));
  sink out(file, output_name.c_str());
  modern::copy_mending_branches(reading.get(), text.name().c_str(), out, result.plain_plt_branch_targets,
                                result.jump_targets, result.symbol_choices, open);
  out.flush();
}

// The output, whole: the head, then the text. The jumps the bounds leave
// open have the words open gives them, or none without it.
void write_output(replacement_file& output, const std::string& output_name, const scratch_file& text,
                  const modern::conversion_result& result, modern::open_jumps* open) {
  std::uint64_t head_lines = write_head(output.get(), output_name, result);
  if (open != nullptr) open->start_at(head_lines + 1);
  if (modern::needs_mending(result)) {
    copy_text_mending_branches(text, output.get(), output_name, result, open);
  } else {
    copy_text(text, output.get(), output_name);
  }
}

// The rounds a check may take to grow jumps before it leaves those still
// open to NASM. gas's relaxation ends in a few on compiler output; each
// round is one NASM run on the whole text.
constexpr int MOST_JUMP_ROUNDS = 16;

// The check of an output whose open jumps are written short: rounds of NASM
// grow those out of reach, as gas does, until NASM takes the text; that
// round's object is the check's. The output is written as without the
// rounds, its open jumps left to NASM, where NASM rejects the text for
// anything else or names a line without an open jump; past the rounds, the
// jumps grown so far stay near and the others are NASM's. The last text is
// then checked as any, unless the last round took it without a word.
check::nasm_verdict check_growing_jumps(check::nasm_check& check, const check::nasm_request& request,
                                        replacement_file& output, const std::string& output_name,
                                        const scratch_file& text, const modern::conversion_result& result,
                                        modern::open_jumps& first) {
  std::vector<std::uint64_t> grown;
  std::optional<modern::open_jumps> rewritten;
  modern::open_jumps* checked = &first;  // the open jumps of the text NASM checks
  auto as_before = [&] {
    output.restart();
    write_output(output, output_name, text, result, nullptr);
    output.flush();
  };
  for (int round = 1;; ++round) {
    check::jump_round found = check.run_jump_round(request);
    debug_msg(1, "Jump round %d: %ld short jumps out of reach\n", round, static_cast<long>(found.out_of_reach.size()));
    if (found.verdict == check::nasm_verdict::not_started) {
      as_before();
      return found.verdict;
    }
    if (found.verdict == check::nasm_verdict::accepted) {
      if (!found.other_messages) return found.verdict;
      return check.run(request);
    }
    std::vector<std::uint64_t> grows = checked->grown_by_gas(found.out_of_reach);
    std::vector<std::uint64_t> more;
    std::set_union(grown.begin(), grown.end(), grows.begin(), grows.end(), std::back_inserter(more));
    // A line grown before holds a near jump: NASM's is another one.
    bool only_open_jumps = !found.other_messages && !grows.empty() && more.size() == grown.size() + grows.size();
    grown = std::move(more);
    if (!only_open_jumps) {
      as_before();
      return check.run(request);
    }
    output.restart();
    checked = &rewritten.emplace(grown, round < MOST_JUMP_ROUNDS);
    write_output(output, output_name, text, result, checked);
    output.flush();
    if (!checked->all_grown_found()) {
      as_before();
      return check.run(request);
    }
    if (round == MOST_JUMP_ROUNDS) return check.run(request);
  }
}

// The pass's text, written through a stream of its own onto the scratch file.
void convert_text(const modern::object_format& format, std::FILE* input, const char* input_name,
                  std::span<const std::string> include_directories, const scratch_file& text,
                  modern::conversion_result& result) {
  file_handle writing(stream_on(text, "w", "writing"));
  source in(input, input_name);
  sink out(writing.get(), text.name().c_str());
  result = modern::convert_file(in, out, format, input_name, include_directories);
  out.flush();
  close_or_throw(writing, text.name().c_str());
}

}  // namespace

// Converts the input into the output's temporary file and checks it there:
// the output is in place only when everything was written and NASM could
// check it (accepting it, rejecting it, or missing). A kept object takes its
// place only when NASM accepted the text, after the output.
int run_modern(const modern::object_format& format, const char* input_name, const std::string& output_name,
               const std::string& object_name, std::span<const std::string> include_directories) {
  // The input first: a missing one is reported before anything is made.
  file_handle input(open_or_throw(input_name, "r"));
  if (!object_name.empty()) check_distinct_object(input.get(), input_name, output_name, object_name);
  replacement_file output(output_name);
  // Every scratch file before the run starts, so that none can be missing
  // once the output is ready to replace the old one.
  std::optional<replacement_file> object;
  // A kept object names its source as the output's own name, as NASM run
  // on the output in its directory names it, never the temporary file's.
  std::optional<scratch_link> named_output;
  if (!object_name.empty()) {
    object.emplace(object_name);
    object->finish();  // NASM writes it
    named_output.emplace(absolute_name(output.temporary_name()), output_name.substr(output_name.rfind('/') + 1));
  }
  scratch_file text("text");
  check::nasm_check check(object ? absolute_name(object->temporary_name()) : std::string());
  std::fprintf(msg_stream, "%s => %s (%.*s) ... \n", input_name, output_name.c_str(),
               static_cast<int>(format.name.size()), format.name.data());
  // The text waits on the scratch file while the pass learns the declarations that go above it.
  modern::conversion_result result;
  convert_text(format, input.get(), input_name, include_directories, text, result);
  // The open jumps short at first, as gas's relaxation starts them.
  modern::open_jumps open({}, true);
  write_output(output, output_name, text, result, &open);
  output.flush();
  check::nasm_request request{format.name, output.temporary_name(), output_name, input_name};
  if (named_output) {
    request.assembly_file = named_output->link_name();
    request.directory = named_output->directory();
  }
  check::nasm_verdict verdict = open.written() == 0
                                    ? check.run(request)
                                    : check_growing_jumps(check, request, output, output_name, text, result, open);
  output.finish();
  check_standard_output();
  if (object && verdict == check::nasm_verdict::not_started) {
    throw fatal_error{255, "FATAL: without nasm there is no object " + object_name + "; " + output_name + " and " +
                               object_name + " are left as they were\n",
                      0};
  }
  output.commit();
  if (verdict == check::nasm_verdict::rejected) {
    std::fprintf(msg_stream, "nasm rejects %s: it is written, but does not assemble", output_name.c_str());
    if (object) std::fprintf(msg_stream, "; %s is left as it was", object_name.c_str());
    std::fputc('\n', msg_stream);
    return 2;
  }
  if (object) object->commit();
  debug_msg(1, "Cleaning up\n");
  std::fputs("All done!\n", msg_stream);
  return 0;
}

}  // namespace quorvex
