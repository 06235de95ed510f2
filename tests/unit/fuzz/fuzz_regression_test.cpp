// Replays the fuzz seeds and every input a fuzzer once broke on: each must run
// to its end or to one of the fatal conditions, in both dialects and at trace
// levels 0 and 2, under the sanitizers of the test build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "base/settings.hpp"
#include "externs/externs.hpp"
#include "externs/jump_repair.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "support/capture.hpp"
#include "support/source_files.hpp"

namespace quorvex {
namespace {

namespace fs = std::filesystem;
using quorvex::testing::FUZZ_DIR;
using quorvex::testing::fuzz_files;
using quorvex::testing::read_file;

// 0 for a complete run, else the status of one of the fatal conditions.
bool is_known_status(int status) { return status == 0 || status == 1 || status == 100 || status == 255; }

// The length of text once the input stream has folded each CR LF into a LF.
std::size_t folded_size(std::string_view text) {
  std::size_t size = text.size();
  for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) --size;
  return size;
}

TEST(FuzzRegressionTest, ConversionInputsEndCleanly) {
  std::vector<fs::path> files = fuzz_files({"corpus/convert", "regressions/convert"});
  ASSERT_FALSE(files.empty()) << "no seeds under " << FUZZ_DIR;
  for (const fs::path& file : files) {
    std::string bytes = read_file(file);
    // The first byte is the fuzzer's mode; the rest is replayed in every mode.
    std::string_view text = bytes.empty() ? std::string_view() : std::string_view(bytes).substr(1);
    for (int tasm : {0, 1}) {
      for (int debug : {0, 2}) {
        SCOPED_TRACE(file.string() + " tasm " + std::to_string(tasm) + " debug " + std::to_string(debug));
        testing::conversion result = testing::convert_text(text, tasm, debug);
        EXPECT_TRUE(is_known_status(result.fatal_status)) << result.fatal_status;
        if (result.fatal_status == 0 && tasm) {
          EXPECT_TRUE(result.output.ends_with("Code32 ends\nend\n"));
        }
      }
    }
  }
}

TEST(FuzzRegressionTest, ListingAndWorkInputsEndCleanly) {
  std::vector<fs::path> files = fuzz_files({"corpus/externs", "regressions/externs"});
  ASSERT_FALSE(files.empty()) << "no seeds under " << FUZZ_DIR;
  for (const fs::path& file : files) {
    std::string bytes = read_file(file);
    if (bytes.empty()) continue;
    std::string_view listing_text;
    std::string_view work_text;
    fuzzing::split_listing_and_work(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 1, bytes.size() - 1,
                                    listing_text, work_text);
    for (int tasm : {0, 1}) {
      for (bool later_pass : {false, true}) {
        SCOPED_TRACE(file.string() + " tasm " + std::to_string(tasm) + " later " + std::to_string(later_pass));
        testing::captured_streams streams(tasm, 0);
        reset_externs();
        std::string output;
        {
          sink out(output);
          source listing(listing_text.data(), listing_text.size());
          listing_summary summary = scan_listing(listing, out);
          listing.rewind();
          source work(work_text.data(), work_text.size());
          copy_with_repair(work, out, later_pass, summary.short_jump ? &listing : nullptr);
        }
        // Nothing of the work file is lost on a first pass: only " near " is ever added.
        if (!later_pass) {
          EXPECT_GE(output.size(), folded_size(work_text));
        }
        reset_externs();
      }
    }
  }
}

// The seeds' mode digits keep their format by name, whatever the registry's
// order: '0' to '3' the default mode, '4' to '7' elf32, '8' and '9' win32,
// '<' elf64.
TEST(FuzzRegressionTest, ModeBytesPickFormatsByName) {
  struct mode_case {
    char first;
    std::string_view format;  // empty: the default mode
    int tasm;
  };
  constexpr mode_case CASES[] = {{'0', "", 0}, {'1', "", 1}, {'3', "", 1},     {'4', "elf32", 0}, {'5', "elf32", 0},
                                 {'7', "elf32", 0}, {'8', "win32", 0}, {'9', "win32", 0}, {'<', "elf64", 0}};
  for (const mode_case& c : CASES) {
    SCOPED_TRACE(std::string(1, c.first));
    fuzzing::run_mode mode = fuzzing::mode_from(static_cast<std::uint8_t>(c.first));
    EXPECT_EQ(mode.format == nullptr ? std::string_view() : mode.format->name, c.format);
    EXPECT_EQ(mode.tasm, c.tasm);
  }
}

}  // namespace
}  // namespace quorvex
