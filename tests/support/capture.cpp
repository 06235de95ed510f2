/*
 * Runs one converter function over text in memory and gathers all it produced into a conversion.
 * run_captured sets up a captured_streams, lets the body read a source and fill a sink, then reads
 * both temporary files back. The streams and settings are global, so two captures must not be
 * alive at once.
 */
#include "support/capture.hpp"

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "translate/convert.hpp"

namespace quorvex::testing {

namespace {

std::string read_all(std::FILE* file) {
  std::fflush(file);
  std::string text;
  std::rewind(file);
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  // Back at the end, the stream can be written again, and a later call still returns the whole
  // text.
  std::fseek(file, 0, SEEK_END);
  return text;
}

template <class Body>
conversion run_captured(std::string_view input, int tasm, int debug, Body body) {
  conversion result;
  captured_streams streams(tasm, debug);
  {
    source in(input.data(), input.size());
    sink out(result.output);
    try {
      body(in, out);
    } catch (const fatal_error& fatal) {
      // Must print before messages() reads the file below.
      print_fatal(fatal);
      result.fatal_status = fatal.status;
    }
  }
  result.messages = streams.messages();
  result.console = streams.console();
  return result;
}

}  // namespace

captured_streams::captured_streams(int tasm, int debug)
    : messages_file_(std::tmpfile()), console_file_(std::tmpfile()) {
  // The reset comes before the four assignments, which it could otherwise undo.
  reset_settings();
  msg_stream = messages_file_;
  console_stream = console_file_;
  tasm_mode = tasm;
  debug_level = debug;
}

captured_streams::~captured_streams() {
  reset_settings();
  std::fclose(messages_file_);
  std::fclose(console_file_);
}

std::string captured_streams::messages() { return read_all(messages_file_); }
std::string captured_streams::console() { return read_all(console_file_); }

conversion convert_text(std::string_view input, int tasm, int debug) {
  return run_captured(input, tasm, debug, [](source& in, sink& out) { convert_file(in, out); });
}

conversion convert_one_line(std::string_view input, int tasm, int debug) {
  return run_captured(input, tasm, debug, [](source& in, sink& out) { convert_line(in, out); });
}

}  // namespace quorvex::testing
