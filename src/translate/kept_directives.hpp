// The directive lines that define data or symbols and that the default mode
// keeps as comments: counted over a pass, told in one warning at its end, since
// the converted program lacks what they define.
#pragma once

#include <string_view>

namespace quorvex {

// Starts the count of a pass afresh.
void reset_kept_directives();

// Counts a directive word that was written as a comment line, if it is one of
// those that define data or symbols.
void note_kept_directive(std::string_view word);

// Writes the one warning on msg_stream, or nothing when no such line was kept.
void warn_about_kept_directives();

}  // namespace quorvex
