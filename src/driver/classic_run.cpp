/*
 * Runs one conversion from the input through the work file to a replacement output. The extern
 * passes run once the work file is closed, and the commit comes last, so an exception on the way
 * skips it.
 */
#include "driver/classic_run.hpp"

#include <fcntl.h>

#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "base/file_handle.hpp"
#include "base/settings.hpp"
#include "driver/distinct_files.hpp"
#include "driver/pass_loop.hpp"
#include "driver/replacement_file.hpp"
#include "driver/work_lock.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "translate/convert.hpp"

namespace quorvex {
int run_classic(const char* input_name, const std::string& output_name) {
  file_handle input(open_or_throw(input_name, "r"));
  for (const char* work_name : WORK_FILES) check_work_file(work_name);

  // Taken before the comparison below: the work file exists once the lock is held, so it can be
  // compared with the input and the output.
  work_lock lock(WORK_FILE);
  check_distinct_files(input.get(), input_name, output_name);
  replacement_file output(output_name);
  {
    file_handle work(open_work_file(WORK_FILE, O_WRONLY | O_CREAT | O_TRUNC, "w"));
    std::fprintf(msg_stream, "%s => %s ... \n", input_name, output_name.c_str());
    source in(input.get(), input_name);
    sink out(work.get(), WORK_FILE);
    convert_file(in, out);
    out.flush();
    // Closed with its errors checked, so the passes start only after the whole text is written.
    close_or_throw(work, WORK_FILE);
  }
  run_extern_passes(output, output_name.c_str());
  check_standard_output();
  output.commit();

  input.reset();
  debug_msg(1, "Cleaning up\n");
  std::fputs("All done!\n", msg_stream);
  return 0;
}

}  // namespace quorvex
