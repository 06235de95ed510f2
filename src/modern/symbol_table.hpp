// What the pass knows about each symbol, in the order names are first met.
// Memory grows with the number of distinct names, not with the input.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::modern {

enum class symbol_type : std::uint8_t { none, function, object, tls_object, notype };
enum class symbol_visibility : std::uint8_t { normal, hidden, internal, is_protected };

struct symbol_facts {
  bool defined = false;  // a label, .set/.equ/=, .comm in the file
  bool used = false;     // an operand or a data value names it
  bool global = false;   // .globl
  bool weak = false;     // .weak
  bool local = false;    // .local (makes .comm allocate in .bss)
  bool common = false;   // .comm that stays common
  bool in_group = false;  // defined in a COMDAT group section, which NASM cannot write
  symbol_type type = symbol_type::none;
  symbol_visibility visibility = symbol_visibility::normal;
  std::string size;           // NASM expression of .size, empty when none
  std::string_view alias_of;  // .set NAME, OTHER: gas gives NAME OTHER's type and size (the table's copy)
  long first_reference_line = 0;  // the first input line whose instruction or data names it, 0 for none
};

class symbol_table {
 public:
  // The facts for a gas name, made empty on first sight.
  symbol_facts& at(std::string_view gas_name) { return entry(gas_name).facts; }
  // The table's own copy of a name, which lives as long as the table.
  std::string_view key_of(std::string_view gas_name) { return entry(gas_name).name; }

  // The declaration lines the text needs above it, in first-use order: extern
  // for each name used (or declared global) and never defined; global with
  // type, binding, visibility and size for each global defined here.
  void append_declarations(std::vector<std::string>& lines) const;

  // Calls visit(gas_name, facts) for each symbol in first-use order.
  template <class Visit>
  void visit_in_order(Visit visit) const {
    for (const named_facts& item : entries_) visit(item.name, item.facts);
  }

 private:
  struct named_facts {
    std::string_view name;  // in names_
    std::size_t hash;
    symbol_facts facts;
  };

  named_facts& entry(std::string_view gas_name);
  const symbol_facts* find(std::string_view gas_name) const;
  std::size_t slot_of(std::string_view gas_name, std::size_t hash) const;
  std::string_view keep(std::string_view gas_name);
  void grow();

  // First-use order; a deque, so that facts stay where they are as names come.
  std::deque<named_facts> entries_;
  // Open addressing, never more than half full: each slot holds one more than
  // an index into entries_ (0: empty) and the low half of the name's hash, so
  // that a probe reads an entry only when the hashes agree.
  struct slot {
    std::uint32_t entry;
    std::uint32_t hash;
  };
  std::vector<slot> slots_ = std::vector<slot>(1024);
  // The names' characters, in blocks that never move.
  std::vector<std::unique_ptr<char[]>> name_blocks_;
  std::size_t block_left_ = 0;
  char* block_end_ = nullptr;
};

}  // namespace quorvex::modern
