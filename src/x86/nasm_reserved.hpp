// Words NASM reads as something other than a symbol, whatever their case:
// registers, size words, operators, directives, prefixes and mnemonics. A symbol
// spelled like one of them needs NASM's '$' prefix.
#pragma once

#include <span>
#include <string_view>

namespace quorvex::x86 {

bool is_nasm_reserved(std::string_view name);

// The table itself, lower case and sorted, for the test that holds it against NASM.
std::span<const std::string_view> nasm_reserved_words();

}  // namespace quorvex::x86
