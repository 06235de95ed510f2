#include "driver/classic_run.hpp"

#include <fcntl.h>

#include <cstdio>
#include <string>
#include <utility>

#include "base/fatal.hpp"
#include "base/file_handle.hpp"
#include "base/settings.hpp"
#include "driver/distinct_files.hpp"
#include "driver/pass_loop.hpp"
#include "driver/replacement_file.hpp"
#include "driver/work_lock.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "lex/token.hpp"
#include "translate/convert.hpp"

namespace quorvex {
namespace {

// The pass cut a word at the length limit and went on: the text it dropped
// would be missing from the output.
[[noreturn]] void throw_word_too_long(source& in, const char* input_name) {
  long long line = in.line_of(in.first_cut());
  std::string message = "FATAL: line " + std::to_string(line) + " of " + input_name;
  message += " holds a word that reaches the limit of " + std::to_string(TOKEN_SIZE - 1) + " characters\n";
  throw fatal_error{255, std::move(message), 0};
}

}  // namespace

int run_classic(const char* input_name, const std::string& output_name) {
  file_handle input(open_or_throw(input_name, "r"));
  for (const char* work_name : WORK_FILES) check_work_file(work_name);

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
    close_or_throw(work, WORK_FILE);
    if (in.first_cut() >= 0) throw_word_too_long(in, input_name);
  }
  run_extern_passes(output, output_name.c_str());
  output.commit();

  input.reset();
  debug_msg(1, "Cleaning up\n");
  std::fputs("All done!\n", msg_stream);
  return 0;
}

}  // namespace quorvex
