// A LEB128 number whose value NASM knows only when it has laid the sections
// out (".uleb128 .LEHE0-.LEHB0" in an exception table): gas relaxes it to
// the fewest bytes of the final value, so the text has a "times" line per
// length, whose count is 1 for the length that value takes, and a first
// line whose count is negative, an error of NASM's on the line, for a value
// beyond the lengths written.
#pragma once

#include <cstdint>
#include <string_view>

#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

// The longest encoding written: 4 bytes, values below 2**28 (signed: from
// -2**27 to below 2**27).
inline constexpr int LONGEST_LEB128_TEXT = 4;

// The least and the most a value may be, as the pass's bounds on the code
// prove them (pass/jump_sizes.hpp).
struct value_bounds {
  std::int64_t least;
  std::int64_t most;
};

// Appends the lines for the NASM expression value; where bounds, when
// known, leave it one length, a "db" line of that length alone.
void append_leb128_text(std::string_view value, bool is_signed, nasm_text& out,
                        const value_bounds* bounds = nullptr);

}  // namespace quorvex::modern
