// The jumps to a label of their own section whose size the bounds leave open
// (pass/jump_sizes.hpp). gas relaxes them: each starts short, and those out of
// reach grow, until none is. The check does the same with NASM: the copy
// writes each such jump "short", or "near" on a line NASM found a short jump
// out of reach on in an earlier round, and NASM, which then has every size
// given, names the next ones to grow. The copy counts the output's lines for
// that; a round that ends early leaves the open jumps to NASM (no word).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quorvex::modern {

// Where an open jump is, for gas's guess of its reach.
struct open_jump_place {
  std::uint32_t section = 0;  // one more than its section's index
  std::uint32_t region = 0;   // the alignments of its section before it
  // A forward jump with an alignment between it and its target.
  bool across_alignment = false;
};

class open_jumps {
 public:
  // grown: the output's lines, ascending, whose jumps are written near; the
  // others short, or with no word when short_rest is false.
  open_jumps(std::span<const std::uint64_t> grown, bool short_rest);

  // The text starts on line first_line of the output (the header and the
  // declarations come before it).
  void start_at(std::uint64_t first_line) { line_ = first_line; }
  // Text on its way to the output, in order, before the next jump's word.
  void count_lines(std::string_view text);
  std::uint64_t line() const { return line_; }
  // The word for an open jump on line `line`, with its blank; notes it.
  std::string_view word(std::uint64_t line, const open_jump_place& place);

  // The open jumps written.
  std::uint64_t written() const { return written_.size(); }
  // Whether every grown line held an open jump.
  bool all_grown_found() const { return found_ == grown_.size(); }

  // Of the lines, ascending, on which NASM found a short jump of this text
  // out of reach, those whose jumps gas's next pass grows. gas goes through a
  // section in order with the places of its last pass, each moved by what
  // grew before it in this one, but for a forward target past an alignment,
  // which may take that up: such a jump after one that grew, with no
  // alignment between them, seems in reach by that much, and is left for the
  // pass after, where places are exact again.
  std::vector<std::uint64_t> grown_by_gas(std::span<const std::uint64_t> out_of_reach);

 private:
  struct written_jump {
    std::uint64_t line;
    open_jump_place place;
  };

  std::uint64_t line_ = 1;
  std::span<const std::uint64_t> grown_;
  std::vector<bool> grown_found_;
  std::size_t found_ = 0;
  bool short_rest_;
  std::vector<written_jump> written_;
};

}  // namespace quorvex::modern
