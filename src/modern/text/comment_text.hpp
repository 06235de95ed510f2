// gas comments as NASM comments: ';' and the text as it was written, but for
// the blanks at its end and the control characters, which become blanks: a
// comment holds nothing for NASM's reader to take for more than text, nor
// for the copy under the declarations, which finds the pass's jump marks by
// a control character.
#pragma once

#include <span>
#include <string_view>

#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

// Appends the comments of one input line as the text of one NASM line,
// without its line end: ";TEXT" each, after a blank but the first. After a
// statement's text (after_text) each starts with a blank, and one that is
// empty adds nothing; on a line of their own empty ones still write ';', so
// that a "/*" comment's empty lines stay. Gives whether it wrote anything.
bool append_comments(std::span<const std::string_view> comments, bool after_text, nasm_text& out);

}  // namespace quorvex::modern
