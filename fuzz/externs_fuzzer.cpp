// libFuzzer target: the listing scan and the jump repair of one extern pass on
// arbitrary listing and work-file bytes, in memory, as do_externs runs them
// once the assembler has written its listing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/settings.hpp"
#include "externs/externs.hpp"
#include "externs/jump_repair.hpp"
#include "fuzz_input.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"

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
  quorvex::source work(work_text.data(), work_text.size());
  quorvex::copy_with_repair(work, out, later_pass, summary.short_jump ? &listing : nullptr);
  out.flush();
  return 0;
}
