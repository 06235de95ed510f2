#include "modern/symbol_table.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "lex/short_copy.hpp"
#include "modern/names.hpp"

namespace quorvex::modern {

namespace {

// NASM's type word after "global NAME:", by symbol_type.
constexpr std::array<std::string_view, 5> TYPE_WORDS = {"", ":function", ":data", ":tls", ":notype"};
// NASM's visibility word, by symbol_visibility.
constexpr std::array<std::string_view, 4> VISIBILITY_WORDS = {"", " hidden", " internal", " protected"};

}  // namespace

namespace {

constexpr std::size_t NAME_BLOCK = 64 * 1024;

template <typename Word>
Word load(const char* from) {
  Word word;
  std::memcpy(&word, from, sizeof word);
  return word;
}

// A name's bytes folded into 64 bits, a word at a time. Words are read from the
// two ends (overlapping when the name is not a whole number of them), so that
// no read leaves the name and a name of up to 8 bytes is one multiply. Inline
// in the lookup, which then calls nothing when it finds the name.
[[gnu::always_inline]] inline std::uint32_t hash_of(std::string_view name) {
  constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15u;
  const char* text = name.data();
  std::size_t size = name.size();
  std::uint64_t hash = size;
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 < size; at += 8) hash = (hash ^ load<std::uint64_t>(text + at)) * MULTIPLIER;
    hash = (hash ^ load<std::uint64_t>(text + size - 8)) * MULTIPLIER;
  } else if (size >= 4) {
    std::uint64_t ends = std::uint64_t{load<std::uint32_t>(text)} << 32 | load<std::uint32_t>(text + size - 4);
    hash = (hash ^ ends) * MULTIPLIER;
  } else if (size > 0) {
    auto byte = [&](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(text[at])}; };
    hash = (hash ^ (byte(0) << 16 | byte(size / 2) << 8 | byte(size - 1))) * MULTIPLIER;
  }
  // The product's high bits depend on all the input's: fold them into the low
  // ones, which place the slot.
  hash ^= hash >> 29;
  hash *= MULTIPLIER;
  return static_cast<std::uint32_t>(hash ^ hash >> 32);
}

// Equal names, as a == b, but inline: word by word, the last word read from
// the end as the hash reads it, so that the probe loop calls nothing.
bool same_name(std::string_view a, std::string_view b) {
  std::size_t size = a.size();
  if (size != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 < size; at += 8) {
      if (load<std::uint64_t>(x + at) != load<std::uint64_t>(y + at)) return false;
    }
    return load<std::uint64_t>(x + size - 8) == load<std::uint64_t>(y + size - 8);
  }
  if (size >= 4) {
    return ((load<std::uint32_t>(x) ^ load<std::uint32_t>(y)) |
            (load<std::uint32_t>(x + size - 4) ^ load<std::uint32_t>(y + size - 4))) == 0;
  }
  for (std::size_t at = 0; at < size; ++at) {
    if (x[at] != y[at]) return false;
  }
  return true;
}

}  // namespace

std::size_t symbol_table::slot_of(std::string_view gas_name, std::uint32_t hash) const {
  std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const slot& here = slots_[at];
    if (here.entry == 0) return at;
    if (here.hash == hash && same_name(entry_at(here.entry - 1).name, gas_name)) return at;
  }
}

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

// slot_of's probe, written out here so that a hit returns the entry it found.
symbol_table::named_facts& symbol_table::entry(std::string_view gas_name) {
  std::uint32_t hash = hash_of(gas_name);
  std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const slot& here = slots_[at];
    if (here.entry == 0) return add_entry(gas_name, hash, at);
    if (here.hash != hash) continue;
    named_facts& found = entry_at(here.entry - 1);
    if (same_name(found.name, gas_name)) return found;
  }
}

symbol_table::named_facts& symbol_table::add_entry(std::string_view gas_name, std::uint32_t hash,
                                                   std::size_t free_slot) {
  std::uint32_t index = entry_count_;
  if ((index & ENTRY_BLOCK_MASK) == 0) entry_blocks_.push_back(std::make_unique<named_facts[]>(ENTRY_BLOCK_MASK + 1));
  named_facts& added = entry_at(index);
  added.name = keep(gas_name);
  ++entry_count_;
  slots_[free_slot] = {entry_count_, hash};
  if (std::size_t{entry_count_} * 2 > slots_.size()) grow();
  return added;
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
  entry(target);
  std::uint32_t target_entry = slots_[slot_of(target, hash_of(target))].entry;
  at(gas_name).alias_entry = target_entry;
}

void symbol_table::append_declarations(std::vector<std::string>& lines) const {
  for (std::uint32_t index = 0; index < entry_count_; ++index) {
    const named_facts& item = entry_at(index);
    const symbol_facts& facts = item.facts;
    if (facts.common) continue;  // its common line in the text declares it
    if (!facts.defined) {
      if (!facts.used && !facts.global && !facts.weak) continue;
      std::string line = "extern " + nasm_name(item.name);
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
    std::string_view size = size_text(facts);
    if (facts.alias_entry != 0) {
      const symbol_facts& target = entry_at(facts.alias_entry - 1).facts;
      if (type == symbol_type::none) type = target.type;
      if (size.empty()) size = size_text(target);
    }
    std::string line = "global " + nasm_name(item.name);
    // NASM reads a binding or visibility word only after a type.
    if (type == symbol_type::none && (facts.weak || facts.visibility != symbol_visibility::normal)) {
      type = symbol_type::notype;
    }
    line += TYPE_WORDS[static_cast<std::size_t>(type)];
    if (facts.weak) line += " weak";
    line += VISIBILITY_WORDS[static_cast<std::size_t>(facts.visibility)];
    if (!size.empty()) {
      line += " (";
      line += size;
      line += ')';
    }
    lines.push_back(std::move(line));
  }
}

}  // namespace quorvex::modern
