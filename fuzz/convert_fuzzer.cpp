// libFuzzer target: the whole conversion pass over arbitrary bytes, writing
// into memory: the default mode in both dialects, or a modern format's pass,
// at trace levels 0 and 2.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "fuzz_input.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/pass/convert_file.hpp"
#include "translate/convert.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  quorvex::fuzzing::run_mode mode = quorvex::fuzzing::mode_from(data[0]);
  quorvex::tasm_mode = mode.tasm;
  quorvex::debug_level = mode.debug;
  quorvex::fuzzing::silence_messages();

  std::string output;
  quorvex::source in(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    quorvex::sink out(output);
    if (mode.format != nullptr) {
      quorvex::modern::convert_file(in, out, *mode.format, "fuzz.s");
    } else {
      quorvex::convert_file(in, out);
    }
  } catch (const quorvex::fatal_error&) {
    // A fatal condition is an ordinary end of a run.
  }
  return 0;
}
