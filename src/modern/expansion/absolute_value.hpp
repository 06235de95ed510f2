// gas's absolute expressions where it needs their value while it reads: the
// conditions of .if and its kin, the counts of .rept. Only numbers, operators
// and names set to absolute values before take part, as in gas's one pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quorvex::modern {

// The absolute values of the names set so far (.set, .equ, .equiv, NAME =).
using absolute_names = std::unordered_map<std::string, std::int64_t>;

// The value of a gas expression, with gas's precedences (* / % << >> over
// | & ^ ! over + - and the comparisons, which give -1 for true, over && ||);
// nullopt for one that is not an absolute constant here (a label, '.', a name
// without a value, a division by zero) or that is no expression.
std::optional<std::int64_t> absolute_value(std::string_view text, const absolute_names& names);

}  // namespace quorvex::modern
