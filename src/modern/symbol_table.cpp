#include "modern/symbol_table.hpp"

#include <array>

#include "modern/names.hpp"

namespace quorvex::modern {

namespace {

// NASM's type word after "global NAME:", by symbol_type.
constexpr std::array<std::string_view, 5> TYPE_WORDS = {"", ":function", ":data", ":tls", ":notype"};
// NASM's visibility word, by symbol_visibility.
constexpr std::array<std::string_view, 4> VISIBILITY_WORDS = {"", " hidden", " internal", " protected"};

}  // namespace

symbol_table::map::value_type& symbol_table::entry(std::string_view gas_name) {
  auto found = symbols_.find(gas_name);
  if (found != symbols_.end()) return *found;
  auto [inserted, _] = symbols_.emplace(std::string(gas_name), symbol_facts{});
  order_.push_back(&*inserted);
  return *inserted;
}

symbol_facts& symbol_table::at(std::string_view gas_name) { return entry(gas_name).second; }

const std::string* symbol_table::key_of(std::string_view gas_name) { return &entry(gas_name).first; }

const symbol_facts* symbol_table::find(const std::string& gas_name) const {
  auto found = symbols_.find(gas_name);
  return found == symbols_.end() ? nullptr : &found->second;
}

void symbol_table::append_declarations(std::vector<std::string>& lines) const {
  for (const map::value_type* item : order_) {
    const symbol_facts& facts = item->second;
    if (facts.common) continue;  // its common line in the text declares it
    if (!facts.defined) {
      if (!facts.used && !facts.global && !facts.weak) continue;
      std::string line = "extern ";
      append_nasm_name(item->first, line);
      // ":weak hidden", ":hidden", ":weak": NASM's words after an extern's name.
      std::string_view visibility = VISIBILITY_WORDS[static_cast<std::size_t>(facts.visibility)];
      if (facts.weak || !visibility.empty()) line += ':';
      if (facts.weak) line += "weak";
      if (!visibility.empty()) line += facts.weak ? visibility : visibility.substr(1);
      lines.push_back(std::move(line));
      continue;
    }
    // A COMDAT copy stays local: every object keeps its own, and they never clash.
    if ((!facts.global && !facts.weak) || facts.in_group) continue;
    symbol_type type = facts.type;
    const std::string* size = &facts.size;
    if (facts.alias_of != nullptr) {
      if (const symbol_facts* target = find(*facts.alias_of)) {
        if (type == symbol_type::none) type = target->type;
        if (size->empty()) size = &target->size;
      }
    }
    std::string line = "global ";
    append_nasm_name(item->first, line);
    // NASM reads a binding or visibility word only after a type.
    if (type == symbol_type::none && (facts.weak || facts.visibility != symbol_visibility::normal)) {
      type = symbol_type::notype;
    }
    line += TYPE_WORDS[static_cast<std::size_t>(type)];
    if (facts.weak) line += " weak";
    line += VISIBILITY_WORDS[static_cast<std::size_t>(facts.visibility)];
    if (!size->empty()) {
      line += " (";
      line += *size;
      line += ')';
    }
    lines.push_back(std::move(line));
  }
}

}  // namespace quorvex::modern
