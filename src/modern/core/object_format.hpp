// An object format the modern modes write for: a family (ELF, COFF: its
// directives, section rules, state and finishing jobs), a machine and the
// format's relocation rows. Data the shared line machinery reads, never a
// branch in every function: adding a format is one descriptor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "modern/core/format_tables.hpp"
#include "modern/core/relocation_table.hpp"
#include "x86/machine.hpp"

namespace quorvex::modern {

class directive_context;

inline constexpr std::size_t MAX_DROPPED_KINDS = 8;

// What a family keeps across the statements of one file (COFF's open .def
// block), made new for each pass by the family's make_state.
class object_family_state {
 public:
  virtual ~object_family_state() = default;
};

// A job of the family's at the end of the input, after the shared ones.
using finish_hook = void (*)(directive_context& context);

struct object_family {
  std::string_view name;      // "ELF", "COFF"
  relocation_families member;  // the family's bit in a suffix's families column
  // Whether '@' is a character of names, as in COFF's stdcall and fastcall
  // decorations (_f@12, @f@8), rather than the start of a relocation suffix.
  bool at_sign_in_names;
  // The largest section alignment, as a power of two, and whose limit it is
  // (empty: NASM's output for the format, "NASM's elf32 output").
  int largest_alignment_power;
  std::string_view alignment_limit_owner;
  // The characters past '#' that start a comment to the end of the line where
  // a statement starts (after blanks, labels or a ';'), as gas's line comment
  // characters for the target do; each one the statement reader watches for.
  std::string_view statement_comments;
  // The directives gas reads on the family's formats, sorted by name (prefix rows too).
  std::span<const directive_row> directives;
  // How .section names, flag letters and types become NASM section attributes.
  const section_rules* sections;
  // NASM's section line for .eh_frame, up to its name's end, and the words
  // after the name, up to its alignment.
  std::string_view eh_frame_section;
  std::string_view eh_frame_attributes;
  // The kinds of line the pass drops, in the summary's order (at most MAX_DROPPED_KINDS);
  // a dropped directive row's parameter is an index into it.
  std::span<const std::string_view> dropped_kinds;
  // The kind that counts the lines of a dropped section.
  int dropped_section_kind;
  // The family's state for one pass, or null for a family without any.
  std::unique_ptr<object_family_state> (*make_state)() = nullptr;
  std::span<const finish_hook> finish_hooks = {};
  // Whether a weak symbol of a COMDAT group section is a weak global of each
  // object's copy, reached through the symbol where NASM can (ELF); otherwise
  // every symbol of a copy stays local.
  bool weak_group_copies = false;
  // Whether NASM's output relocates an 8-bit field (ELF's R_386_PC8, loop's
  // and jcxz's to a name of another section or object); its COFF output
  // writes no relocation there, and a wrong byte without a word.
  bool byte_relocations = false;
};

struct object_format {
  std::string_view name;                         // the word after -f, and NASM's -f argument
  const object_family* family;
  const x86::machine* machine;
  std::span<const relocation_row> relocations;  // suffix -> what NASM writes, or why it cannot
  // gas makes a call or jump to a symbol of another object or section a PLT
  // reference even without "@PLT" (x86-64's R_X86_64_PLT32).
  bool branches_through_plt = false;
  // A line NASM needs above the declarations of every file of the format, or empty.
  std::string_view preamble = {};
};

}  // namespace quorvex::modern
