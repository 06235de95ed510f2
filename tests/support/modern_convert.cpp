/*
 * Runs the modern pass over text in memory and, when its result asks for mending, copies the
 * converted text through a second pass that uses the branch and symbol data the first one
 * gathered. The final text is then split at the first line directive.
 */
#include "support/modern_convert.hpp"

#include "base/fatal.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/pass/own_section_branches.hpp"
#include "support/capture.hpp"

namespace quorvex::testing {

modern_conversion convert_modern(std::string_view gas, const modern::object_format& format) {
  modern_conversion result;
  captured_streams streams(0, 0);
  std::string all;
  std::vector<modern::plain_branch_target> plain_branch_targets;
  std::vector<modern::jump_target> jump_targets;
  std::vector<std::uint8_t> symbol_choices;
  // Stays false after a fatal condition, so the second pass is skipped.
  bool mending = false;
  {
    source in(gas.data(), gas.size());
    sink out(all);
    try {
      modern::conversion_result conversion = modern::convert_file(in, out, format, "x.s");
      result.declarations = conversion.declarations;
      result.dropped = conversion.dropped;
      plain_branch_targets = conversion.plain_plt_branch_targets;
      jump_targets = conversion.jump_targets;
      symbol_choices = conversion.symbol_choices;
      mending = modern::needs_mending(conversion);
    } catch (const fatal_error& fatal) {
      print_fatal(fatal);
      result.fatal_status = fatal.status;
    }
    // Also runs after a fatal condition, so the text written up to then reaches all.
    out.flush();
  }
  if (mending) {
    // The text as it goes to the output.
    std::string mended;
    sink out(mended);
    modern::copy_mending_branches(all, out, plain_branch_targets, jump_targets, symbol_choices);
    out.flush();
    all = std::move(mended);
  }
  constexpr std::string_view START = "%line 0+1 x.s\n";
  std::size_t start = all.find(START);
  if (start != std::string::npos) {
    result.prologue = all.substr(0, start);
    result.text = all.substr(start + START.size());
  }
  result.messages = streams.messages();
  return result;
}

}  // namespace quorvex::testing
