// The AT&T size suffix: the last letter of a mnemonic that names the operand size.
#pragma once

#include <string_view>

namespace quorvex {

// Removes the size suffix from word when the operand can carry a size (sizable)
// and no letter was removed on this line yet (suffix_cut 0); sets suffix_cut to -1 then.
void apply_suffix_rule(char* word, int& suffix_cut, bool sizable);

// True when word is "cmov" and a condition code: its last letter names a condition.
bool is_cmov_condition(std::string_view word);

}  // namespace quorvex
