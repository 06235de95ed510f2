// ELF's job at the end of the input: a warning for each weak symbol this file
// both defines and uses.
#pragma once

#include "modern/core/directive_context.hpp"

namespace quorvex::modern {

// gas leaves such a use to the linker; NASM binds it to the definition here,
// so a strong definition in another object no longer replaces it. The warning
// names the first use's line.
void warn_about_weak_definitions(directive_context& context);

}  // namespace quorvex::modern
