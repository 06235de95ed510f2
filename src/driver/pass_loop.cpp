#include "driver/pass_loop.hpp"

#include <cstdio>

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "externs/externs.hpp"

namespace quorvex {
namespace {

// The work file becomes a byte-for-byte copy of the output just written.
void refresh_work_file(const char* output_name) {
  file_handle work(open_or_throw(WORK_FILE, "wb"));
  file_handle output(open_or_throw(output_name, "rb"));
  char buffer[64 * 1024];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, output.get())) > 0) {
    std::fwrite(buffer, 1, got, work.get());
  }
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

void run_extern_passes(file_handle& output, const char* output_name) {
  pass_report report;
  int passes = 1;
  for (; do_externs(output.get(), &report) && another_pass_helps(report, passes); ++passes) {
    output.reset();
    debug_msg(1, "Calling do_externs() again. Slow. :(\n");
    refresh_work_file(output_name);
    output.reset(open_or_throw(output_name, "w"));
  }
}

}  // namespace quorvex
