// What the pass knows about each symbol, in the order names are first met.
// Memory grows with the number of distinct names, not with the input.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "modern/core/offset_bounds.hpp"

namespace quorvex::modern {

enum class symbol_type : std::uint8_t { none, function, object, tls_object, notype };
enum class symbol_visibility : std::uint8_t { normal, hidden, internal, is_protected };

// Where a loop or jcxz is: its section (one more than the index; 0: none),
// the place a two-byte jump with its end would start at, and its line.
struct short_jump_place {
  std::uint32_t section = 0;
  offset_bounds start;
  long line = 0;
};

struct symbol_facts {
  long first_reference_line = 0;  // the first input line whose instruction or data names it, 0 for none
  // The symbol_table's own: which of its .size texts and which entry .set
  // made this an alias of, each counted from 1 (0: none).
  std::uint32_t size_text = 0;
  std::uint32_t alias_entry = 0;
  // One more than the section table's index of the section a label defined it in (0: none).
  std::uint32_t label_section = 0;
  // The pieces of variable length (jumps gas relaxes, alignments) its
  // section had before its label: two labels with the same count lie in one
  // run of fixed bytes, whose distance gas knows as it reads.
  std::uint32_t label_piece = 0;
  bool defined = false;  // a label, .set/.equ/=, .comm in the file
  bool used = false;     // an operand or a data value names it
  bool global = false;   // .globl
  bool weak = false;     // .weak
  bool local = false;    // .local (makes .comm allocate in .bss)
  bool common = false;   // .comm that stays common
  bool in_group = false;  // defined in a COMDAT group section, which NASM cannot write
  bool plt_branch_waiting = false;  // a branch NAME@PLT came before any label defined it
  bool plt_branch_in_own_section = false;  // a branch NAME@PLT is in the section its label is in
  // Where its label lies in its section (pass/jump_sizes.hpp).
  offset_bounds label_offset;
  // One more than the index of its entry among the targets of jumps that
  // came before its label (0: none).
  std::uint32_t forward_jump_target = 0;
  long sized_jump_line = 0;  // the first line whose jump to it was sized by its distance, 0 for none
  // The first loop or jcxz to it before its label (pass/short_reach.hpp).
  short_jump_place waiting_short_jump;
  // The first line of a loop or jcxz in its label's section whose reach the
  // places do not prove, 0 for none.
  long unreached_short_jump_line = 0;
  // The first line of a loop or jcxz to an expression naming it, such as
  // "ext+4", 0 for none: refused should the file define it.
  long expression_short_jump_line = 0;
  // The values .set, .equ and = gave it so far, and the line of the second
  // one (0: none).
  std::uint32_t value_count = 0;
  long revalued_line = 0;
  symbol_type type = symbol_type::none;
  symbol_visibility visibility = symbol_visibility::normal;
};

// What the end of the pass chose for a symbol, by its entry in the table,
// for the marks its text holds (pass/symbol_marks.hpp).
enum symbol_choice : std::uint8_t {
  THROUGH_SYMBOL = 1,  // a reference reaches the copy the linker keeps through the symbol
  COMMON_COPY = 2,     // a common of its name takes the place of its label
  LATE_NUMBER = 4,     // .set, .equ or = gave it its value, no label
};

// The fields NASM relocates against this file's section for a symbol the
// file defines, even where gas relocates against the symbol.
enum class section_relative_field : std::uint8_t { gotoff, rip_past_start };

struct section_relative_use {
  std::uint32_t entry;  // the symbol's, in the table
  long line;
  section_relative_field field;
};

class symbol_table {
 public:
  // The facts for a gas name, made empty on first sight.
  symbol_facts& at(std::string_view gas_name) { return entry(gas_name).facts; }
  // The facts for a gas name met before, or null: a question that leaves no
  // entry, so that the first-use order stays that of the uses.
  const symbol_facts* find(std::string_view gas_name);
  // An operand or a data value names gas_name (on line, or 0 where the use
  // does not count as a reference): marks it used, a few uses later. Its slot
  // is fetched now, so that the first sight of a name, in a table far bigger
  // than the caches, does not hold the pass up; every other call settles the
  // waiting uses first, in order, so what it sees is as if none had waited.
  void note_use(std::string_view gas_name, long line);
  // .size NAME, EXPR: the NASM expression of its size.
  void set_size(std::string_view gas_name, std::string nasm_size);
  // .set NAME, OTHER: gas gives NAME OTHER's type and size.
  void set_alias(std::string_view gas_name, std::string_view target);
  // Whether a name has been given a second value (symbol_facts::value_count).
  bool any_revalued() const { return any_revalued_; }
  void note_revalued() { any_revalued_ = true; }

  // The declaration lines the text needs above it, in first-use order: extern
  // for each name used (or declared weak) and never defined, required for one
  // declared otherwise (.globl, .hidden, ...) and neither used nor defined;
  // global with type, binding, visibility and size for each global defined here.
  void append_declarations(std::vector<std::string>& lines);

  // Calls visit(gas_name, facts) for each symbol in first-use order; the
  // facts may change, no name may come.
  template <class Visit>
  void visit_in_order(Visit visit) {
    settle_uses();
    for (std::uint32_t index = 0; index < entry_count_; ++index) {
      named_facts& item = entry_at(index);
      visit(item.name, item.facts);
    }
  }

  // The NASM expression .size gave the symbol, or nothing.
  std::string_view size_of(const symbol_facts& facts) const { return size_text(facts); }
  // The entry of a gas name (made on first sight), which a text mark names.
  std::uint32_t entry_of(std::string_view gas_name) { return index_of(gas_name); }
  symbol_facts& facts_of(std::uint32_t entry) { return entry_at(entry).facts; }
  // A weak symbol this file defines in a COMDAT group section (itself or as
  // an alias of one), that no common took over: the linker keeps one copy of
  // it, the first object's, and a reference through the symbol reaches that
  // copy where one through this file's section would reach its own.
  bool is_weak_group_copy(const symbol_facts& facts) const;
  // The facts of the symbol an alias (of an alias ...) names at last: the
  // symbol's own when it is no alias.
  const symbol_facts& alias_end(const symbol_facts& facts) const;
  // What the end of the pass chose for each symbol, by entry (pass/symbol_marks.hpp).
  std::vector<std::uint8_t> symbol_choices();
  // A line reaches the symbol's value, or an address past it, by a field
  // NASM relocates against the symbol's section when the file defines it
  // (@GOTOFF, or %rip plus a number); kept for the first such line of each
  // symbol, apart from the facts, as few symbols have one.
  void note_section_relative_use(std::string_view gas_name, long line, section_relative_field field);
  // Calls visit(gas_name, facts, use) for each symbol with such a line, in
  // the order the lines came.
  template <class Visit>
  void visit_section_relative_uses(Visit visit) {
    settle_uses();
    for (const section_relative_use& use : section_relative_uses_) {
      const named_facts& item = entry_at(use.entry);
      visit(item.name, item.facts, use);
    }
  }

 private:
  struct named_facts {
    std::string_view name;  // in name_blocks_
    symbol_facts facts;
  };

  named_facts& entry(std::string_view gas_name);
  bool any_revalued_ = false;
  // The index of the name's entry, made on first sight, after the waiting
  // uses: every lookup but theirs comes here.
  std::uint32_t index_of(std::string_view gas_name);
  // Out of line, so that a lookup that finds its name needs no frame.
  [[gnu::noinline]] std::uint32_t add_entry(std::string_view gas_name, std::uint32_t hash, std::size_t free_slot);
  named_facts& entry_at(std::uint32_t index) { return entry_blocks_[index >> ENTRY_BLOCK_BITS][index & ENTRY_BLOCK_MASK]; }
  const named_facts& entry_at(std::uint32_t index) const {
    return entry_blocks_[index >> ENTRY_BLOCK_BITS][index & ENTRY_BLOCK_MASK];
  }
  std::string_view size_text(const symbol_facts& facts) const {
    return facts.size_text == 0 ? std::string_view() : std::string_view(size_texts_[facts.size_text - 1]);
  }
  std::string_view keep(std::string_view gas_name);
  void grow();
  // The probe itself, for a name whose hash is known.
  std::uint32_t index_of(std::string_view gas_name, std::uint32_t hash);
  void settle_uses();
  static void mark_used(symbol_facts& facts, long line) {
    facts.used = true;
    if (line != 0 && facts.first_reference_line == 0) facts.first_reference_line = line;
  }

  // The uses waiting, each with a copy of its name: the text it came from
  // may be gone when it is settled.
  struct waiting_use {
    std::uint32_t hash;
    std::uint8_t size;
    long line;
    std::array<char, 32> name;
  };
  static constexpr unsigned MAX_WAITING_USES = 16;
  std::array<waiting_use, MAX_WAITING_USES> waiting_{};
  unsigned waiting_uses_ = 0;

  // First-use order, in blocks that never move, so that facts stay where they
  // are as names come and an index finds its entry with a shift and a mask.
  static constexpr unsigned ENTRY_BLOCK_BITS = 9;
  static constexpr std::uint32_t ENTRY_BLOCK_MASK = (1u << ENTRY_BLOCK_BITS) - 1;
  std::vector<std::unique_ptr<named_facts[]>> entry_blocks_;
  std::uint32_t entry_count_ = 0;
  // The .size texts, only for the symbols that have one.
  std::deque<std::string> size_texts_;
  // The first @GOTOFF value line of each symbol that has one: entry, line.
  std::vector<section_relative_use> section_relative_uses_;
  std::unordered_set<std::uint32_t> section_relative_entries_;
  // Open addressing, never more than half full: each slot holds one more than
  // an entry's index (0: empty) and the name's 32-bit hash, so that a probe
  // reads an entry only when the hashes agree; the hash also places the slot
  // in a table of up to 2^32 slots.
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
