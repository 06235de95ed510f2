// Replays every conversion seed and every input a fuzzer once broke on through
// the modern pass of each format, at trace levels 0 and 2, under the
// sanitizers of the test build: each must run to its end or to a fatal
// condition of status 255.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/pass/convert_file.hpp"
#include "modern/formats/format_registry.hpp"
#include "support/capture.hpp"
#include "support/source_files.hpp"

namespace quorvex::modern {
namespace {

namespace fs = std::filesystem;
using quorvex::testing::FUZZ_DIR;
using quorvex::testing::fuzz_files;
using quorvex::testing::read_file;

TEST(ModernFuzzSeeds, EverySeedEndsCleanlyInEveryFormat) {
  std::vector<fs::path> files = fuzz_files({"corpus/convert", "regressions/convert"});
  ASSERT_TRUE(std::any_of(files.begin(), files.end(),
                          [](const fs::path& file) { return file.filename().string().starts_with("modern-"); }))
      << "no modern-* seeds under " << FUZZ_DIR;
  for (const fs::path& file : files) {
    std::string bytes = read_file(file);
    // The first byte is the fuzzer's mode; the rest is the text.
    std::string_view text = bytes.empty() ? std::string_view() : std::string_view(bytes).substr(1);
    for (const object_format* format : ALL_FORMATS) {
      for (int debug : {0, 2}) {
        SCOPED_TRACE(file.string() + " " + std::string(format->name) + " debug " + std::to_string(debug));
        testing::captured_streams streams(0, debug);
        std::string output;
        try {
          source in(text.data(), text.size());
          sink out(output);
          convert_file(in, out, *format, "seed.s");
        } catch (const fatal_error& fatal) {
          EXPECT_EQ(fatal.status, 255) << fatal.message;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quorvex::modern
