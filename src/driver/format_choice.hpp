// The object formats -f can name.
#pragma once

#include "modern/core/object_format.hpp"

namespace quorvex {

// The format whose name is word, or null for a word that names none.
const modern::object_format* find_format(const char* word);

}  // namespace quorvex
