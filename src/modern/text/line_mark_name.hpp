// The input's name as the text's %line directives write it, so that NASM's
// messages name the input exactly as it is called.
#pragma once

#include <string>
#include <string_view>

namespace quorvex::modern {

// The name as it stands when NASM reads it so; else in backquotes, where NASM
// keeps blanks, quotes and ';' (and reads \\ and \` as the characters).
// A name with a control character (a line feed would end the %line and start
// NASM source) has no spelling NASM reads back: fatal, status 255.
std::string line_mark_name(std::string_view input_name);

}  // namespace quorvex::modern
