// ".byte", ".word", ".long", ".int": one "db", "dw" or "dd" line of translated values.
#pragma once

#include <string_view>

#include "lex/sink.hpp"
#include "lex/source.hpp"

namespace quorvex {

// word is the directive word, keyword its data keyword ("db " and so on).
// Reads the values up to the line end or the end of input. Returns -1.
int translate_value_list(source& in, sink& out, char* word, std::string_view keyword);

}  // namespace quorvex
