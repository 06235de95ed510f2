// In-process runs of the converter with its message streams caught in strings.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quorvex::testing {

// While alive, msg_stream and console_stream write into memory and the dialect
// and trace level are the ones given; the settings are put back afterwards.
class captured_streams {
 public:
  captured_streams(int tasm, int debug);
  ~captured_streams();
  captured_streams(const captured_streams&) = delete;
  captured_streams& operator=(const captured_streams&) = delete;

  std::string messages();  // what reached msg_stream so far
  std::string console();   // what reached console_stream (standard output) so far

 private:
  std::FILE* messages_file_;
  std::FILE* console_file_;
};

struct conversion {
  std::string output;    // the converted text
  std::string messages;  // msg_stream: traces, warnings, fatal messages
  std::string console;   // standard output: "symbol too long" and the like
  int fatal_status = 0;  // the exit status of a fatal condition, 0 when none
};

// Runs convert_file over input.
conversion convert_text(std::string_view input, int tasm = 0, int debug = 0);

// Runs convert_line once over input.
conversion convert_one_line(std::string_view input, int tasm = 0, int debug = 0);

}  // namespace quorvex::testing
