// The rows a format family points at: its directives and its section rules.
// Each family fills them in its own module; the pass only reads them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

class directive_context;
struct section_state;

// What a directive does to the object, and so what the pass does with it.
enum class directive_effect : std::uint8_t {
  data,     // writes bytes into the current section
  symbol,   // says something about a symbol
  section,  // changes the current section (also inside a dropped section)
  dropped,  // nothing NASM writes: counted for the summary comment
  refused,  // the run stops with a FATAL (or only a warning, as gas's .warning), in any section
  input,    // reads another file in place (.include), in any section
};

// A handler gets the text after the directive's name, blanks cut, and the
// row's parameter (a width, a terminator, a kind of alignment ...).
using directive_handler = void (*)(directive_context& p, std::string_view arguments, int parameter);

struct directive_row {
  std::string_view name;     // as gas reads it, with the leading '.'
  directive_effect effect;
  directive_handler handler;  // null for a dropped row
  int parameter;              // for a dropped row, its index in the family's dropped kinds
  bool is_prefix;             // the row stands for every directive that starts with name
};

// A row that its handler carries out.
constexpr directive_row row(std::string_view name, directive_effect effect, directive_handler handler,
                            int parameter = 0) {
  return {name, effect, handler, parameter, false};
}

// A row of lines the pass drops, counted as the family's dropped kind number kind.
constexpr directive_row drop(std::string_view name, int kind, bool is_prefix = false) {
  return {name, directive_effect::dropped, nullptr, kind, is_prefix};
}

// A row of a directive the mode does not translate: its handler says why.
constexpr directive_row refuse(std::string_view name, directive_handler handler, int reason) {
  return {name, directive_effect::refused, handler, reason, false};
}

// The rows of several tables in one, sorted by name, as the lookup reads them.
template <std::size_t... SIZES>
constexpr std::array<directive_row, (SIZES + ...)> merged_rows(const std::array<directive_row, SIZES>&... parts) {
  std::array<directive_row, (SIZES + ...)> all{};
  auto at = all.begin();
  ((at = std::copy(parts.begin(), parts.end(), at)), ...);
  std::sort(all.begin(), all.end(), [](const directive_row& a, const directive_row& b) { return a.name < b.name; });
  return all;
}

// What the lookup and the summary count on: rows sorted by name, and every
// dropped row naming one of the family's dropped_kinds kinds.
constexpr bool directive_rows_are_sound(std::span<const directive_row> rows, std::size_t dropped_kinds) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0 && !(rows[i - 1].name < rows[i].name)) return false;
    bool counted = rows[i].parameter >= 0 && static_cast<std::size_t>(rows[i].parameter) < dropped_kinds;
    if (rows[i].effect == directive_effect::dropped && !counted) return false;
  }
  return true;
}

// How NASM describes a section's contents.
enum class section_contents : std::uint8_t { progbits, nobits, note, init_array, fini_array, preinit_array };

// A section's attributes as NASM's section line writes them.
struct section_attributes {
  section_contents contents = section_contents::progbits;
  bool alloc = false;
  bool write = false;
  bool exec = false;
  bool tls = false;
};

// How a section name is matched against a row of defaults.
enum class name_match : std::uint8_t {
  exact,   // the name itself
  dotted,  // the name, or the name followed by '.' and more (".text.startup")
  prefix,  // every name that starts with it (".note.ABI-tag", ".debug_info")
};

// The attributes a section gets from its name when the directive gives no flags,
// and the type it gets when the directive gives flags but no type.
struct section_name_row {
  std::string_view name;
  name_match match;
  section_attributes attributes;
  bool dropped;  // the whole section and everything in it is dropped
};

// What a letter in a section's flag string does. COFF's letters: read_only ('r')
// makes loaded data that cannot be written, data ('d') loaded writable data,
// bss ('b') room without contents.
enum class flag_effect : std::uint8_t { alloc, write, exec, tls, group, unexpressed, read_only, data, bss };

struct section_flag_row {
  char letter;
  flag_effect effect;
};

// A type word after the flags ("@progbits", "%nobits").
struct section_type_row {
  std::string_view name;  // without the '@' or '%'
  section_contents contents;
};

// A COFF COMDAT selection word (after the flags of ".section NAME,"dr",discard,SYMBOL",
// or after .linkonce), and whether the linker keeps one of many copies: not for
// "one_only", whose section must be the only one, which a plain section says too.
struct comdat_row {
  std::string_view word;
  bool one_of_copies;
};

// Appends a section's attributes to its first section line, after the name.
using section_line_writer = void (*)(const section_state& section, nasm_text& out);

struct section_rules {
  std::span<const section_name_row> names;  // the first row that matches counts
  std::span<const section_flag_row> flags;
  std::span<const section_type_row> types;
  std::span<const comdat_row> comdat_selections = {};
  section_line_writer append_attributes = nullptr;  // null: ELF's words
  std::size_t most_sections = 0;  // the most sections NASM numbers right in the object; 0: no limit met
  // A COMDAT group is named by each section directive, not by the section's
  // name (ELF), rather than being the section (COFF).
  bool groups_by_directive = false;
};

// The row of a COMDAT selection word, or null.
inline const comdat_row* find_comdat_selection(const section_rules& rules, std::string_view word) {
  for (const comdat_row& row : rules.comdat_selections) {
    if (row.word == word) return &row;
  }
  return nullptr;
}

}  // namespace quorvex::modern
