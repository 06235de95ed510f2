// The conditionals open at a point of the input (.if and its kin up to their
// .endif), and whether the lines there are assembled: gas's frames, one a
// level, each with its branch taken or not.
#pragma once

#include <cstddef>
#include <vector>

namespace quorvex::modern {

class conditional_stack {
 public:
  // Whether the lines here are assembled: every open level's branch is taken.
  bool live() const { return skipping_levels_ == 0; }
  bool empty() const { return frames_.empty(); }
  std::size_t depth() const { return frames_.size(); }
  // The line of the innermost open .if, for the end of the input.
  long innermost_line() const { return frames_.back().line; }

  // A .if on line; holds is its condition, read only where live() was true.
  void open(long line, bool holds);
  // Whether a .elseif's condition needs reading: its .if is in assembled
  // text and no branch of it was taken. Throws statement_error outside a .if
  // or after its .else.
  bool elseif_needs_condition() const;
  void elseif(bool holds);
  // .else; throws statement_error outside a .if and after another .else.
  void otherwise();
  // .endif; throws statement_error outside a .if.
  void close();
  // Closes the levels above depth, which a macro left by .exitm opened.
  void close_to(std::size_t depth);

 private:
  struct frame {
    long line;
    bool outer_live;  // the text around the .if is assembled
    bool taken;       // the branch that is open now is assembled
    bool done;        // a branch before was assembled
    bool in_else;
  };
  void set_taken(frame& f, bool taken);
  void require_open(const char* directive) const;

  std::vector<frame> frames_;
  std::size_t skipping_levels_ = 0;  // the frames whose open branch is not assembled
};

}  // namespace quorvex::modern
