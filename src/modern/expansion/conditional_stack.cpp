/*
 * Tracks nested conditionals as a stack of frames. The invariant is that skipping_levels_ equals
 * the number of frames whose taken is false, which makes live() one comparison; open, set_taken
 * and close keep the two in step. elseif makes no checks itself, so elseif_needs_condition must be
 * called before it.
 */
#include "modern/expansion/conditional_stack.hpp"

#include <string>

#include "modern/text/statement_error.hpp"

namespace quorvex::modern {

void conditional_stack::set_taken(frame& f, bool taken) {
  if (f.taken == taken) return;
  f.taken = taken;
  if (taken) {
    --skipping_levels_;
  } else {
    ++skipping_levels_;
  }
}

void conditional_stack::open(long line, bool holds) {
  bool outer = live();
  bool taken = outer && holds;
  // done starts equal to taken: with ".if 1" a later .elseif or .else finds it true and stays
  // untaken.
  frames_.push_back({line, outer, taken, taken, false});
  if (!taken) ++skipping_levels_;
}

void conditional_stack::require_open(const char* directive) const {
  // gas's words for a stray one.
  if (frames_.empty()) throw statement_error{std::string("\"") + directive + "\" without \".if\""};
}

bool conditional_stack::elseif_needs_condition() const {
  require_open(".elseif");
  const frame& f = frames_.back();
  if (f.in_else) throw statement_error{"\".elseif\" after \".else\""};
  return f.outer_live && !f.done;
}

void conditional_stack::elseif(bool holds) {
  frame& f = frames_.back();
  bool taken = f.outer_live && !f.done && holds;
  set_taken(f, taken);
  f.done = f.done || taken;
}

void conditional_stack::otherwise() {
  require_open(".else");
  frame& f = frames_.back();
  if (f.in_else) throw statement_error{"a second \".else\" in one \".if\""};
  f.in_else = true;
  bool taken = f.outer_live && !f.done;
  set_taken(f, taken);
  // Set even when no branch ran, as nothing after .else may be taken.
  f.done = true;
}

void conditional_stack::close() {
  require_open(".endif");
  if (!frames_.back().taken) --skipping_levels_;
  frames_.pop_back();
}

void conditional_stack::close_to(std::size_t depth) {
  while (frames_.size() > depth) close();
}

}  // namespace quorvex::modern
