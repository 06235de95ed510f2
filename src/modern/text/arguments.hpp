// Reading a directive's arguments: commas outside strings, character
// constants and parentheses separate them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvex::modern {

// Takes the next argument off the front of rest, blanks cut (empty when two
// commas meet); rest loses the argument and its comma.
std::string_view next_argument(std::string_view& rest);

// A plain gas integer (decimal, 0x hex, 0 octal, 0b binary, a leading '-'),
// or nothing for any other text.
std::optional<std::int64_t> plain_integer(std::string_view text);

// The text of a "quoted" word without its quotes; other text as it stands.
std::string_view unquoted(std::string_view text);

}  // namespace quorvex::modern
