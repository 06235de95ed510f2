// Calls and jumps "NAME@PLT" to a symbol that a label of the branch's own
// section defines. NASM 2.16 stops on "call NAME wrt ..plt" there ("intra-
// segment OUT_REL4ADR", and no object), and it relocates no PC-relative field
// against a symbol of its own object: such a branch is written plain, and
// NASM binds it to the definition, as ld -Bsymbolic-functions would. "near"
// keeps gas's length, which a relocation gives every such branch. The pass
// writes a branch before it may know where NAME is defined, so the text is
// mended on its way to the output.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "lex/sink.hpp"
#include "modern/pass/convert_file.hpp"
#include "modern/pass/jump_sizes.hpp"
#include "modern/pass/open_jumps.hpp"

namespace quorvex::modern {

// How the pass ends a branch through the PLT.
inline constexpr std::string_view PLT_BRANCH_END = " wrt ..plt";

// Whether the copy may write " wrt ..plt" after the end of line, a branch
// "[LABEL: ]MNEMONIC NAME" (on a format whose branches go through the PLT):
// a comment must not stand there.
bool may_route_through_plt(std::string_view line);

// Copies text (from its current place to its end; text_name names it in the
// message of a failed read) to out, byte for byte but for each line
// "... NAME wrt ..plt" in the section of a target of that NAME, which becomes
// "... near NAME", and each forward jump's mark, which becomes the size word
// its target's place in jumps proves (pass/jump_sizes.hpp), or nothing, and
// each symbol mark, which becomes the words of its symbol's choice
// (pass/symbol_marks.hpp). A jump the bounds leave open has the word open
// gives it (pass/open_jumps.hpp), or none without open.
void copy_mending_branches(std::FILE* text, const char* text_name, sink& out,
                           const std::vector<plain_branch_target>& targets, std::span<const jump_target> jumps,
                           std::span<const std::uint8_t> symbol_choices = {}, open_jumps* open = nullptr);
// The same for a text in memory.
void copy_mending_branches(std::string_view text, sink& out, const std::vector<plain_branch_target>& targets,
                           std::span<const jump_target> jumps, std::span<const std::uint8_t> symbol_choices = {},
                           open_jumps* open = nullptr);

}  // namespace quorvex::modern
