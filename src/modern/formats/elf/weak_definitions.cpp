#include "modern/formats/elf/weak_definitions.hpp"

#include <string>

namespace quorvex::modern {

void warn_about_weak_definitions(directive_context& context) {
  context.symbols().visit_in_order([&context](std::string_view name, const symbol_facts& facts) {
    // A COMDAT copy is the same code or data in every object (C++'s one
    // definition rule): whichever the linker keeps, this use means the same.
    if (!facts.weak || !facts.defined || facts.first_reference_line == 0) return;
    if (facts.in_group || context.symbols().is_weak_group_copy(facts)) return;
    std::string what = "the weak ";
    what += name;
    what += " is defined in this file, and NASM binds this use to that definition: a strong ";
    what += name;
    what += " in another object does not replace it here";
    context.warn_at(facts.first_reference_line, what);
  });
}

}  // namespace quorvex::modern
