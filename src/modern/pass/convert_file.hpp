// The modern modes' pass: gas input as today's compilers write it, one
// statement at a time, into NASM text for one object format.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/core/object_format.hpp"
#include "modern/pass/jump_sizes.hpp"

namespace quorvex::modern {

// A kind of line the pass drops (".cfi_*", ".file", ".loc", ...) and how many it dropped.
struct dropped_lines {
  std::string_view kind;
  long lines;
};

// A symbol a label defines, in NASM's spelling, and the section of the label
// as gas names it. through_plt: a branch to it written without a suffix goes
// through the PLT from every section but that one (empty: a symbol the file
// does not define), as gas writes R_X86_64_PLT32 for it.
struct plain_branch_target {
  std::string nasm_name;
  std::string section;
  bool through_plt = false;
  auto operator<=>(const plain_branch_target&) const = default;
};

struct conversion_result {
  // The declaration lines that go under the header, above the text, in the
  // order of first use ("extern printf", "extern _GLOBAL_OFFSET_TABLE_").
  std::vector<std::string> declarations;
  // What was dropped, in a fixed order, kinds with no line left out.
  std::vector<dropped_lines> dropped;
  // The symbols whose branches "NAME wrt ..plt" in their label's section the
  // text must write plain, and on a format whose branches to other objects go
  // through the PLT, those whose plain branches must say so
  // (pass/own_section_branches.hpp), sorted. Mostly none.
  std::vector<plain_branch_target> plain_plt_branch_targets;
  // The places of the targets the text's forward jump marks name, by the
  // marks' entry numbers (pass/jump_sizes.hpp).
  std::vector<jump_target> jump_targets;
  // The text marks backward jumps the bounds leave open (pass/jump_sizes.hpp).
  bool open_jumps = false;
  // What the end of the pass chose for each symbol its text marks, by the
  // symbol's entry (pass/symbol_marks.hpp); empty when the text has no mark.
  std::vector<std::uint8_t> symbol_choices;
};

// Whether the copy of the text under the declarations has anything to mend
// (pass/own_section_branches.hpp): else the text goes as it is.
inline bool needs_mending(const conversion_result& result) {
  return !result.plain_plt_branch_targets.empty() || !result.jump_targets.empty() || !result.symbol_choices.empty() ||
         result.open_jumps;
}

// Converts the whole input into text (everything below the declarations).
// Each warning goes to msg_stream as "INPUT:LINE: WARNING: ...". Throws
// fatal_error (status 255, message naming the line) for a statement that
// cannot be written correctly. .include and .incbin look for a file in the
// current directory, then in include_directories (-I), in order.
conversion_result convert_file(source& in, sink& text, const object_format& format, std::string_view input_name,
                               std::span<const std::string> include_directories = {});

}  // namespace quorvex::modern
