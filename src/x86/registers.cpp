#include "x86/registers.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "x86/packed_name.hpp"

namespace quorvex::x86 {
namespace {

// A name of one to eight characters packed into an integer, the first in the
// lowest byte: one comparison tells two names apart. No register name is
// longer, and none has a NUL, so no name's key is 0.
constexpr std::size_t MAX_NAME = 8;

constexpr std::uint64_t name_key(std::string_view name) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < name.size(); ++i) key |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  return key;
}

constexpr int SLOT_BITS = 10;
constexpr std::size_t SLOTS = std::size_t{1} << SLOT_BITS;
// Every name sits within this many slots of its first one (linear probing),
// so a lookup reads at most this many, and the last window runs past the end
// of the slots rather than round it.
constexpr std::size_t WINDOW = 4;

constexpr std::size_t first_slot(std::uint64_t key) {
  return static_cast<std::size_t>(((key ^ (key >> 29)) * 0x9E3779B97F4A7C15u) >> (64 - SLOT_BITS));
}

struct slot {
  std::uint64_t key = 0;  // 0, which no name has: a free slot
  const register_row* row = nullptr;
};

using slot_table = std::array<slot, SLOTS + WINDOW - 1>;

constexpr slot_table build() {
  slot_table slots{};
  for (std::size_t row = 0; row < REGISTERS.size(); ++row) {
    std::string_view name = REGISTERS[row].name;
    if (name.empty() || name.size() > MAX_NAME) throw "a register name of one to eight characters";
    std::uint64_t key = name_key(name);
    std::size_t at = first_slot(key);
    for (std::size_t end = at + WINDOW; slots[at].key != 0; ++at) {
      if (slots[at].key == key) throw "two rows for one register name";
      if (at + 1 == end) throw "the register hash crowds: change its multiplier or size";
    }
    slots[at] = {key, &REGISTERS[row]};
  }
  return slots;
}

constexpr slot_table SLOT_TABLE = build();

}  // namespace

const register_row* find_register(std::string_view name, const machine& m) {
  if (name.empty() || name.size() > MAX_NAME) return nullptr;
  std::uint64_t key = packed_name(name.data(), name.size());
  // Most names are in their first slot; a free slot ends the search.
  for (const slot* place = &SLOT_TABLE[first_slot(key)], *end = place + WINDOW; place < end && place->key != 0; ++place) {
    if (place->key == key) return has(place->row->on, m) ? place->row : nullptr;
  }
  return nullptr;
}

}  // namespace quorvex::x86
