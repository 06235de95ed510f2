// libFuzzer target: the listing scan and the jump repair of one extern pass on
// arbitrary listing and work-file bytes, in memory, as do_externs runs them
// once the assembler has written its listing. The repair, which copies the
// text between reported lines in blocks, must write what a copy one character
// at a time writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/output_header.hpp"
#include "base/settings.hpp"
#include "externs/externs.hpp"
#include "externs/jump_repair.hpp"
#include "fuzz_input.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"

namespace {

bool is_white(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The repair as the pass describes it: each line read a character at a time,
// " near " after the mnemonic of each reported conditional jump.
void repair_by_characters(quorvex::source& work, std::string& out, bool later_pass, quorvex::source* reports) {
  long line = 0;
  if (later_pass) {
    for (int ends = 0; ends < quorvex::HEADER_LINE_COUNT;) {
      int c = work.get();
      if (c == quorvex::END_OF_INPUT) break;
      if (c == '\n') ++ends;
    }
    line = quorvex::HEADER_LINE_COUNT;
  }
  long next = reports != nullptr ? quorvex::next_short_jump_line(*reports) : quorvex::NO_REPORT;
  for (int c = work.get(); c != quorvex::END_OF_INPUT; c = work.get()) {
    ++line;
    while (next != quorvex::NO_REPORT && next < line) next = quorvex::next_short_jump_line(*reports);
    bool reported = next == line;
    if (reported) next = quorvex::next_short_jump_line(*reports);
    if (reported && c == 'j') {
      out.push_back('j');
      c = work.get();
      if (c != 'm') {
        for (; c != quorvex::END_OF_INPUT && !is_white(c); c = work.get()) out.push_back(static_cast<char>(c));
        out += " near ";
      }
    }
    for (; c != quorvex::END_OF_INPUT; c = work.get()) {
      out.push_back(static_cast<char>(c));
      if (c == '\n') break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Bit 0: TASM; bit 1: a later pass, whose work file starts with a header block.
  quorvex::tasm_mode = data[0] & 1;
  bool later_pass = (data[0] & 2) != 0;
  quorvex::fuzzing::silence_messages();
  quorvex::reset_externs();

  std::string_view listing_text;
  std::string_view work_text;
  quorvex::fuzzing::split_listing_and_work(data + 1, size - 1, listing_text, work_text);

  std::string output;
  quorvex::sink out(output);
  quorvex::source listing(listing_text.data(), listing_text.size());
  quorvex::listing_summary summary = quorvex::scan_listing(listing, out);
  listing.rewind();
  out.put('\n');
  out.flush();
  std::size_t body_start = output.size();
  quorvex::source work(work_text.data(), work_text.size());
  quorvex::copy_with_repair(work, out, later_pass, summary.short_jump ? &listing : nullptr);
  out.flush();

  std::string expected;
  quorvex::source listing_again(listing_text.data(), listing_text.size());
  quorvex::source work_again(work_text.data(), work_text.size());
  repair_by_characters(work_again, expected, later_pass, summary.short_jump ? &listing_again : nullptr);
  if (output.compare(body_start, std::string::npos, expected) != 0) std::abort();
  return 0;
}
