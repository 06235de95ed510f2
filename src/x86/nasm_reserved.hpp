// Words NASM reads as something other than a symbol, whatever their case:
// registers, size words, operators, directives, prefixes and mnemonics. A symbol
// spelled like one of them needs NASM's '$' prefix.
#pragma once

#include <string_view>

namespace quorvex::x86 {

bool is_nasm_reserved(std::string_view name);

}  // namespace quorvex::x86
