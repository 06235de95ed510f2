#include "driver/classic_run.hpp"

#include <cstdio>

#include "base/fatal.hpp"
#include "base/file_handle.hpp"
#include "base/settings.hpp"
#include "driver/pass_loop.hpp"
#include "driver/work_lock.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "translate/convert.hpp"

namespace quorvex {

int run_classic(const char* input_name, const std::string& output_name) {
  file_handle input(open_or_throw(input_name, "r"));

  work_lock lock(WORK_FILE);
  file_handle output(open_or_throw(output_name.c_str(), "w"));
  {
    file_handle work(open_or_throw(WORK_FILE, "w"));
    std::fprintf(msg_stream, "%s => %s ... \n", input_name, output_name.c_str());
    source in(input.get());
    sink out(work.get());
    convert_file(in, out);
  }
  run_extern_passes(output, output_name.c_str());

  output.reset();
  input.reset();
  debug_msg(1, "Cleaning up\n");
  std::fputs("All done!\n", msg_stream);
  return 0;
}

}  // namespace quorvex
