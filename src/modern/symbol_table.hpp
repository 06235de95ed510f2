// What the pass knows about each symbol, in the order names are first met.
// Memory grows with the number of distinct names, not with the input.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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
  const std::string* alias_of = nullptr;  // .set NAME, OTHER: gas gives NAME OTHER's type and size
  long first_reference_line = 0;  // the first input line whose instruction or data names it, 0 for none
};

class symbol_table {
 public:
  // The facts for a gas name, made empty on first sight.
  symbol_facts& at(std::string_view gas_name);
  // The entry's key, which lives as long as the table.
  const std::string* key_of(std::string_view gas_name);

  // The declaration lines the text needs above it, in first-use order: extern
  // for each name used (or declared global) and never defined; global with
  // type, binding, visibility and size for each global defined here.
  void append_declarations(std::vector<std::string>& lines) const;

  // Calls visit(gas_name, facts) for each symbol in first-use order.
  template <class Visit>
  void visit_in_order(Visit visit) const {
    for (const map::value_type* item : order_) visit(std::string_view(item->first), item->second);
  }

 private:
  struct name_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  using map = std::unordered_map<std::string, symbol_facts, name_hash, std::equal_to<>>;

  map::value_type& entry(std::string_view gas_name);
  const symbol_facts* find(const std::string& gas_name) const;

  map symbols_;
  std::vector<const map::value_type*> order_;
};

}  // namespace quorvex::modern
