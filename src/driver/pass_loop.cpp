#include "driver/pass_loop.hpp"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>

#include "base/fatal.hpp"
#include "base/file_handle.hpp"
#include "base/settings.hpp"
#include "externs/externs.hpp"

namespace quorvex {
namespace {

// The work file becomes a byte-for-byte copy of the output just written, and
// the output is emptied for the next pass.
void refresh_work_file(replacement_file& output, const char* output_name) {
  std::FILE* text = output.get();
  if (std::fflush(text) != 0) throw_file_error("writing", output_name, errno);
  std::rewind(text);
  file_handle work(open_work_file(WORK_FILE, O_WRONLY | O_CREAT | O_TRUNC, "wb"));
  char buffer[64 * 1024];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, text)) > 0) {
    if (std::fwrite(buffer, 1, got, work.get()) != got) throw_file_error("writing", WORK_FILE, errno);
  }
  if (std::ferror(text)) throw_file_error("reading", output_name, errno);
  close_or_throw(work, WORK_FILE);
  output.restart();
}

// Another pass is pointless when this one changed nothing, and the passes
// are bounded in any case.
bool another_pass_helps(const pass_report& report, int passes) {
  if (report.declared == 0 && report.repaired == 0) {
    std::fputs("WARNING: the assembler asked for another pass, but this pass declared no name and "
               "repaired no jump; no more passes\n",
               msg_stream);
    return false;
  }
  if (passes >= MAX_EXTERN_PASSES) {
    std::fprintf(msg_stream, "WARNING: the assembler still asks for another pass after %d passes; no more passes\n",
                 passes);
    return false;
  }
  return true;
}

}  // namespace

void run_extern_passes(replacement_file& output, const char* output_name) {
  pass_report report;
  int passes = 1;
  for (; do_externs(output.get(), &report, output_name) && another_pass_helps(report, passes); ++passes) {
    debug_msg(1, "Calling do_externs() again. Slow. :(\n");
    refresh_work_file(output, output_name);
  }
}

}  // namespace quorvex
