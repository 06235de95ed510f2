/*
 * Settles the weak symbols of COMDAT groups in three passes over the symbol table. The first
 * counts the labels in each section, the second turns a symbol that fills its @nobits section
 * alone into a NASM common, and the third refuses section-relative uses that would reach this
 * file's copy of changing data. The counts must be complete before a symbol can be called alone,
 * and the common mark is set before the third pass asks about weak copies.
 */
#include "modern/formats/elf/group_copies.hpp"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "modern/text/names.hpp"

namespace quorvex::modern {

namespace {

// A section's .data.rel.ro copies (vtables, typeinfo) are written once, by
// the dynamic linker's relocations, the same in every copy; only writable
// data that the program changes tells copies apart.
bool holds_changing_data(const section_state& section) {
  return section.attributes.write && !section.name.starts_with(".data.rel.ro");
}

// Reads a size that is a decimal number and nothing else: "16" gives 16, while "16+4" stops at the
// plus sign and gives -1, as do empty and overflowing text.
std::int64_t plain_size(std::string_view text) {
  std::int64_t value = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

}  // namespace

void settle_group_copies(directive_context& context) {
  symbol_table& symbols = context.symbols();
  const section_table& sections = context.sections();
  std::vector<std::uint32_t> labels;  // by section index + 1
  symbols.visit_in_order([&labels](std::string_view, const symbol_facts& facts) {
    // Section numbers in the facts start at 1 and 0 means no section, hence the minus one wherever
    // the section table is indexed.
    if (facts.label_section == 0) return;
    if (labels.size() <= facts.label_section) labels.resize(facts.label_section + 1);
    ++labels[facts.label_section];
  });
  symbols.visit_in_order([&](std::string_view name, symbol_facts& facts) {
    if (!facts.in_group || !facts.weak || facts.label_section == 0) return;
    // NASM's common has no visibility and no thread-local kind.
    if (facts.visibility != symbol_visibility::normal) return;
    const section_state& section = sections.at(facts.label_section - 1);
    if (section.attributes.contents != section_contents::nobits || section.attributes.tls) return;
    if (labels[facts.label_section] != 1) return;
    offset_bounds end = context.section_end(facts.label_section - 1);
    std::int64_t size = plain_size(symbols.size_of(facts));
    // The declared size must equal the section's exact end: 8 declared over 16 bytes leaves the
    // definition as it is, since a common of 8 would lose the rest.
    if (!end.exact() || size <= 0 || end.least != size) return;
    facts.common = true;
    nasm_text& out = context.out();
    out += "common ";
    append_nasm_name(name, out);
    out += ' ';
    out += std::to_string(size);
    out += ':';
    out += std::to_string(section.alignment);
    out += '\n';
  });
  symbols.visit_section_relative_uses([&](std::string_view name, const symbol_facts& facts,
                                          const section_relative_use& use) {
    if (!facts.in_group || !symbols.is_weak_group_copy(facts)) return;
    if (!holds_changing_data(sections.at(facts.label_section - 1))) return;
    std::string field = use.field == section_relative_field::gotoff ? "a @GOTOFF access to "
                                                                    : "a %rip-relative access past the start of ";
    context.refuse_at(use.line, field + std::string(name) +
                                    ", writable data of a COMDAT group: NASM relocates it against this file's copy, "
                                    "not the one the linker keeps");
  });
}

}  // namespace quorvex::modern
