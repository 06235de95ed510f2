// gas string literals as the bytes GNU as writes for them.
#pragma once

#include <string>
#include <string_view>
#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

// Appends the bytes of one gas string literal ("..." with its quotes) in
// NASM's data spelling: runs of plain characters quoted, every other byte a
// number ("ab", 10, 0). terminated adds the zero byte of .string/.asciz.
// Returns false (and appends nothing) when literal is not a string.
bool append_string_bytes(std::string_view literal, bool terminated, nasm_text& out);

}  // namespace quorvex::modern
