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
  // The word for an open jump on line `line`, with its blank; counts it.
  std::string_view word(std::uint64_t line);

  // The open jumps written.
  std::uint64_t written() const { return written_; }
  // Whether every grown line held an open jump.
  bool all_grown_found() const { return found_ == grown_.size(); }

 private:
  std::uint64_t line_ = 1;
  std::span<const std::uint64_t> grown_;
  std::vector<bool> grown_found_;
  std::size_t found_ = 0;
  bool short_rest_;
  std::uint64_t written_ = 0;
};

}  // namespace quorvex::modern
