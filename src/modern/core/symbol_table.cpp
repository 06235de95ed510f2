#include "modern/core/symbol_table.hpp"

#include <algorithm>
#include <array>

#include "lex/short_copy.hpp"
#include "modern/text/text_hash.hpp"
#include "modern/text/names.hpp"

namespace quorvex::modern {

namespace {

// NASM's type word after "global NAME:", by symbol_type.
constexpr std::array<std::string_view, 5> TYPE_WORDS = {"", ":function", ":data", ":tls", ":notype"};
// NASM's visibility word, by symbol_visibility.
constexpr std::array<std::string_view, 4> VISIBILITY_WORDS = {"", " hidden", " internal", " protected"};

constexpr std::size_t NAME_BLOCK = 64 * 1024;

// Compilers number their names as they go (.L5, .L6, .LC12, .LBB0_3): a name
// that ends in a digit takes the place of that digit in a group of sixteen
// slots that the rest of its name picks, so that the first sight of a new name
// mostly finds its slot in a cache line that the one before it brought in.
[[gnu::always_inline]] inline std::uint32_t name_hash(std::string_view name) {
  unsigned last_digit = name.empty() ? 10 : static_cast<unsigned char>(name.back()) - unsigned{'0'};
  bool numbered = last_digit <= 9;
  std::uint32_t hash = text_hash(name.substr(0, name.size() - (numbered ? 1 : 0)));
  return numbered ? (hash & ~std::uint32_t{15}) | last_digit : hash;
}

}  // namespace

std::string_view symbol_table::keep(std::string_view gas_name) {
  if (gas_name.size() > block_left_) {
    std::size_t size = std::max(NAME_BLOCK, gas_name.size());
    name_blocks_.push_back(std::make_unique<char[]>(size));
    block_end_ = name_blocks_.back().get();
    block_left_ = size;
  }
  char* copy = block_end_;
  copy_short(copy, gas_name.data(), gas_name.size());
  block_end_ += gas_name.size();
  block_left_ -= gas_name.size();
  return {copy, gas_name.size()};
}

void symbol_table::grow() {
  std::vector<slot> old(slots_.size() * 2);
  old.swap(slots_);
  std::size_t mask = slots_.size() - 1;
  for (const slot& moved : old) {
    if (moved.entry == 0) continue;
    std::size_t at = moved.hash & mask;
    while (slots_[at].entry != 0) at = (at + 1) & mask;
    slots_[at] = moved;
  }
}

symbol_table::named_facts& symbol_table::entry(std::string_view gas_name) { return entry_at(index_of(gas_name)); }

std::uint32_t symbol_table::index_of(std::string_view gas_name) {
  if (waiting_uses_ != 0) settle_uses();
  return index_of(gas_name, name_hash(gas_name));
}

std::uint32_t symbol_table::index_of(std::string_view gas_name, std::uint32_t hash) {
  std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const slot& here = slots_[at];
    if (here.entry == 0) return add_entry(gas_name, hash, at);
    if (here.hash == hash && same_text(entry_at(here.entry - 1).name, gas_name)) return here.entry - 1;
  }
}

const symbol_facts* symbol_table::find(std::string_view gas_name) {
  if (waiting_uses_ != 0) settle_uses();
  std::uint32_t hash = name_hash(gas_name);
  std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const slot& here = slots_[at];
    if (here.entry == 0) return nullptr;
    if (here.hash == hash && same_text(entry_at(here.entry - 1).name, gas_name)) return &entry_at(here.entry - 1).facts;
  }
}

std::uint32_t symbol_table::add_entry(std::string_view gas_name, std::uint32_t hash, std::size_t free_slot) {
  std::uint32_t index = entry_count_;
  if ((index & ENTRY_BLOCK_MASK) == 0) entry_blocks_.push_back(std::make_unique<named_facts[]>(ENTRY_BLOCK_MASK + 1));
  entry_at(index).name = keep(gas_name);
  ++entry_count_;
  slots_[free_slot] = {entry_count_, hash};
  if (std::size_t{entry_count_} * 2 > slots_.size()) grow();
  return index;
}

void symbol_table::note_use(std::string_view gas_name, long line) {
  if (gas_name.size() > sizeof(waiting_use::name)) return mark_used(entry(gas_name).facts, line);
  if (waiting_uses_ == MAX_WAITING_USES) settle_uses();
  std::uint32_t hash = name_hash(gas_name);
  __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
  waiting_use& use = waiting_[waiting_uses_++];
  use.hash = hash;
  use.size = static_cast<std::uint8_t>(gas_name.size());
  use.line = line;
  copy_short(use.name.data(), gas_name.data(), gas_name.size());
}

void symbol_table::settle_uses() {
  unsigned count = waiting_uses_;
  waiting_uses_ = 0;
  for (unsigned i = 0; i < count; ++i) {
    const waiting_use& use = waiting_[i];
    mark_used(entry_at(index_of({use.name.data(), use.size}, use.hash)).facts, use.line);
  }
}

void symbol_table::set_size(std::string_view gas_name, std::string nasm_size) {
  symbol_facts& facts = at(gas_name);
  if (facts.size_text != 0) {
    size_texts_[facts.size_text - 1] = std::move(nasm_size);
    return;
  }
  size_texts_.push_back(std::move(nasm_size));
  facts.size_text = static_cast<std::uint32_t>(size_texts_.size());
}

void symbol_table::set_alias(std::string_view gas_name, std::string_view target) {
  // The target first: a new one comes before the alias in first-use order.
  std::uint32_t target_entry = index_of(target) + 1;
  at(gas_name).alias_entry = target_entry;
}

void symbol_table::append_declarations(std::vector<std::string>& lines) {
  settle_uses();
  for (std::uint32_t index = 0; index < entry_count_; ++index) {
    const named_facts& item = entry_at(index);
    const symbol_facts& facts = item.facts;
    if (facts.common) continue;  // its common line in the text declares it
    if (!facts.defined) {
      bool declared = facts.global || facts.weak || facts.visibility != symbol_visibility::normal;
      if (!facts.used && !declared) continue;
      // gas's object names every undefined symbol that a directive declared,
      // used or not, but for a weak one nothing uses; NASM writes an extern
      // only where it is used, and a "required" one always.
      std::string line = facts.used || facts.weak ? "extern " : "required ";
      line += nasm_name(item.name);
      // ":weak hidden", ":hidden", ":weak": NASM's words after an extern's name.
      std::string_view visibility = VISIBILITY_WORDS[static_cast<std::size_t>(facts.visibility)];
      if (facts.weak || !visibility.empty()) line += ':';
      if (facts.weak) line += "weak";
      if (!visibility.empty()) line += facts.weak ? visibility : visibility.substr(1);
      lines.push_back(std::move(line));
      continue;
    }
    // A global of a COMDAT copy (GCC's PIC thunks) stays local: every object
    // keeps its own, and as strong globals the copies would clash. A weak one
    // is a weak global of each copy, and the linker binds every object to one.
    if ((!facts.global && !facts.weak) || (facts.in_group && !facts.weak)) continue;
    symbol_type type = facts.type;
    std::string_view size = size_text(facts);
    // An alias of an alias has the final target's type and size, as gas
    // gives them; a loop of aliases, which gas refuses, ends after one round.
    const symbol_facts* alias = &facts;
    for (std::uint32_t step = 0; alias->alias_entry != 0 && step < entry_count_; ++step) {
      alias = &entry_at(alias->alias_entry - 1).facts;
      if (type == symbol_type::none) type = alias->type;
      if (size.empty()) size = size_text(*alias);
    }
    std::string line = "global " + nasm_name(item.name);
    // NASM reads a binding or visibility word, or a size, only after a type.
    if (type == symbol_type::none && (facts.weak || facts.visibility != symbol_visibility::normal || !size.empty())) {
      type = symbol_type::notype;
    }
    line += TYPE_WORDS[static_cast<std::size_t>(type)];
    if (facts.weak) line += " weak";
    symbol_visibility visibility = facts.visibility;
    // NASM 2.16 reads "internal" only when no size follows; with one it takes
    // the word for a symbol of the size expression. An internal symbol with a
    // size is written hidden: ld binds both within the output and exports
    // neither, while the size stays in every symbol table that follows.
    if (visibility == symbol_visibility::internal && !size.empty()) visibility = symbol_visibility::hidden;
    line += VISIBILITY_WORDS[static_cast<std::size_t>(visibility)];
    if (!size.empty()) {
      line += " (";
      line += size;
      line += ')';
    }
    lines.push_back(std::move(line));
  }
}

const symbol_facts& symbol_table::alias_end(const symbol_facts& facts) const {
  // A loop of aliases, which gas refuses, ends after one round.
  const symbol_facts* alias = &facts;
  for (std::uint32_t step = 0; alias->alias_entry != 0 && step < entry_count_; ++step) {
    alias = &entry_at(alias->alias_entry - 1).facts;
  }
  return *alias;
}

bool symbol_table::is_weak_group_copy(const symbol_facts& facts) const {
  if (!facts.weak || !facts.defined || facts.common) return false;
  return alias_end(facts).in_group;
}

void symbol_table::note_section_relative_use(std::string_view gas_name, long line, section_relative_field field) {
  std::uint32_t index = index_of(gas_name);
  if (section_relative_entries_.insert(index).second) section_relative_uses_.push_back({index, line, field});
}

std::vector<std::uint8_t> symbol_table::symbol_choices() {
  settle_uses();
  std::vector<std::uint8_t> choices(entry_count_);
  for (std::uint32_t index = 0; index < entry_count_; ++index) {
    const symbol_facts& facts = entry_at(index).facts;
    if (is_weak_group_copy(facts)) choices[index] |= THROUGH_SYMBOL;
    if (facts.common && facts.label_section != 0) choices[index] |= COMMON_COPY;
    if (facts.value_count != 0 && facts.label_section == 0 && !facts.common) choices[index] |= LATE_NUMBER;
  }
  return choices;
}

}  // namespace quorvex::modern
