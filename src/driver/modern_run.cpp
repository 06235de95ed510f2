#include "driver/modern_run.hpp"

#include <cerrno>
#include <cstdio>

#include "base/fatal.hpp"
#include "base/file_handle.hpp"
#include "base/output_header.hpp"
#include "base/settings.hpp"
#include "check/nasm_check.hpp"
#include "driver/replacement_file.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/convert.hpp"
#include "modern/own_section_branches.hpp"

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

// The header, the declarations, the dropped line and an empty line.
void write_head(std::FILE* file, const std::string& output_name, const modern::conversion_result& result) {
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
}

constexpr const char TEXT_NAME[] = "the temporary text";

// Appends the whole of text (read from its start) to file, a block at a time.
void copy_text(std::FILE* text, std::FILE* file, const std::string& output_name) {
  if (std::fseek(text, 0, SEEK_SET) != 0) throw_file_error("reading", TEXT_NAME, errno);
  static char block[64 * 1024];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, text)) > 0) {
    if (std::fwrite(block, 1, got, file) != got) throw_file_error("writing", output_name.c_str(), errno);
  }
  if (std::ferror(text)) throw_file_error("reading", TEXT_NAME, errno);
}

// Converts the input and writes the output file; the output is in place only
// when everything was written.
void convert_into(const modern::object_format& format, const char* input_name, const std::string& output_name) {
  file_handle input(open_or_throw(input_name, "r"));
  replacement_file output(output_name);
  std::fprintf(msg_stream, "%s => %s (%.*s) ... \n", input_name, output_name.c_str(),
               static_cast<int>(format.name.size()), format.name.data());
  // The text waits here while the pass learns the declarations that go above it.
  file_handle text(std::tmpfile());
  if (text == nullptr) throw_file_error("creating", TEXT_NAME, errno);
  modern::conversion_result result;
  {
    source in(input.get(), input_name);
    sink out(text.get(), TEXT_NAME);
    result = modern::convert_file(in, out, format, input_name);
    out.flush();
  }
  write_head(output.get(), output_name, result);
  if (result.plain_plt_branch_targets.empty()) {
    copy_text(text.get(), output.get(), output_name);
  } else {
    if (std::fseek(text.get(), 0, SEEK_SET) != 0) throw_file_error("reading", TEXT_NAME, errno);
    sink out(output.get(), output_name.c_str());
    modern::copy_mending_branches(text.get(), TEXT_NAME, out, result.plain_plt_branch_targets);
    out.flush();
  }
  output.commit();
}

}  // namespace

int run_modern(const modern::object_format& format, const char* input_name, const std::string& output_name) {
  convert_into(format, input_name, output_name);
  check::nasm_verdict verdict = check::run_nasm({format.name, output_name, input_name});
  if (verdict == check::nasm_verdict::rejected) {
    std::fprintf(msg_stream, "nasm rejects %s: it is written, but does not assemble\n", output_name.c_str());
    return 2;
  }
  debug_msg(1, "Cleaning up\n");
  std::fputs("All done!\n", msg_stream);
  return 0;
}

}  // namespace quorvex
