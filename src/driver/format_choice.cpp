/*
 * Passes the word to the format registry and returns its answer unchanged.
 */
#include "driver/format_choice.hpp"

#include "modern/formats/format_registry.hpp"

namespace quorvex {

const modern::object_format* find_format(const char* word) { return modern::format_named(word); }

}  // namespace quorvex
