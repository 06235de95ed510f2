// An object format the modern modes write for: a descriptor of data the shared
// line machinery reads, never a branch in every function. Each format has its
// own small module (elf32_format.cpp, win32_format.cpp) that fills one in.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "modern/core/format_tables.hpp"

namespace quorvex::modern {

inline constexpr std::size_t MAX_DROPPED_KINDS = 8;

struct object_format {
  std::string_view name;  // the word after -f, and NASM's -f argument: "elf32", "win32"
  // Whether gas's position-independent relocation suffixes (@GOTOFF, @PLT,
  // @GOT, @TLSGD, ...) exist on this format.
  bool has_pic_relocations;
  // Whether '@' is a character of names, as in COFF's stdcall and fastcall
  // decorations (_f@12, @f@8), rather than the start of a relocation suffix.
  bool at_sign_in_names = false;
  // The words after a name's last '@' that gas still reads as a relocation
  // there (COFF's "_x@SECREL32"), none of which NASM's output for the format has.
  std::span<const std::string_view> unwritable_relocations = {};
  // The largest section alignment, as a power of two, and whose limit it is.
  int largest_alignment_power = 0;
  std::string_view alignment_limit_owner;
  // The characters past '#' that start a comment to the end of the line where
  // a statement starts (after blanks, labels or a ';'), as gas's line comment
  // characters for the target do; each one the statement reader watches for.
  std::string_view statement_comments = {};
  // Bytes in a .word / .short on this target.
  int word_size;
  // The directives gas reads on this format, sorted by name (prefix rows too).
  std::span<const directive_row> directives = {};
  // How .section names, flag letters and types become NASM section attributes.
  const section_rules* sections = nullptr;
  // The kinds of line the pass drops, in the summary's order (at most MAX_DROPPED_KINDS);
  // a dropped directive row's parameter is an index into it.
  std::span<const std::string_view> dropped_kinds = {};
  // The kind that counts the lines of a dropped section.
  int dropped_section_kind = -1;
};

}  // namespace quorvex::modern
