// Forward jumps settled among themselves on the copy. The pass records a
// label's place with each undecided jump before it counted at [2, 5] or
// [2, 6] bytes; once the copy knows the size of such a jump, the distance
// of every jump across it to a label after it narrows by the three or four
// bytes the jump does not take. The copy holds a window of text from the
// oldest jump whose size may still come: a short jump reaches 127 bytes, so
// the jumps that decide it lie close behind it. What leaves the window
// undecided stays for NASM.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "lex/sink.hpp"
#include "modern/pass/jump_sizes.hpp"
#include "modern/pass/open_jumps.hpp"

namespace quorvex::modern {

class jump_window {
 public:
  // open, when given, writes the jumps the bounds leave open to a label of
  // their own section (pass/open_jumps.hpp); without it they have no word.
  jump_window(sink& out, std::span<const jump_target> targets, open_jumps* open = nullptr)
      : out_(out), targets_(targets), open_(open) {}

  // Text that follows the last mark.
  void write(std::string_view text);
  void mark(const jump_mark& mark);
  // An open backward jump's mark (pass/jump_sizes.hpp: append_open_jump_mark).
  void open_backward_jump(const open_jump_mark& mark);
  void finish();

 private:
  struct held_jump {
    jump_mark mark;
    std::uint64_t number;  // the marks before it in the text
    jump_size size;
    bool final;            // its size can come no more
    std::uint64_t line;    // its line in the output, counted when open_ is given
    std::string after;     // the text up to the next mark
  };

  bool target_known(const jump_mark& mark) const;
  // A jump to a weak symbol of its own section, which gas writes near.
  bool to_weak_here(const jump_mark& mark) const;
  jump_size size_of(std::size_t index) const;
  void settle();
  void write_oldest();

  sink& out_;
  std::span<const jump_target> targets_;
  open_jumps* open_;
  std::deque<held_jump> held_;
  std::size_t held_bytes_ = 0;
  std::uint64_t marks_ = 0;
};

}  // namespace quorvex::modern
