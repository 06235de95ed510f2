#include "modern/pass/jump_window.hpp"

namespace quorvex::modern {
namespace {

// The most the window holds: enough jumps and text for a short jump's reach
// many times over, little enough that memory does not grow with the file.
constexpr std::size_t MOST_HELD_JUMPS = 64;
constexpr std::size_t MOST_HELD_BYTES = 64 * 1024;

}  // namespace

bool jump_window::target_known(const jump_mark& mark) const {
  if (mark.target >= targets_.size()) return false;
  const jump_target& target = targets_[mark.target];
  return target.section != 0 && target.section == mark.section && !target.weak;
}

bool jump_window::to_weak_here(const jump_mark& mark) const {
  if (mark.target >= targets_.size()) return false;
  const jump_target& target = targets_[mark.target];
  return target.weak && target.section == mark.section;
}

jump_size jump_window::size_of(std::size_t index) const {
  const held_jump& jump = held_[index];
  const jump_target& target = targets_[jump.mark.target];
  // The jumps between this one and its label whose sizes the copy knows:
  // the label's recorded place counted each at [2, long length].
  std::int64_t grown = 0, saved = 0;
  for (std::size_t i = index + 1; i < held_.size() && held_[i].number < target.marks_before; ++i) {
    const held_jump& between = held_[i];
    if (between.mark.section != jump.mark.section || between.size == jump_size::left) continue;
    if (targets_[between.mark.target].sized_at_pass) continue;  // already in the places after its label
    std::int64_t growth = between.mark.long_length - 2;
    (between.size == jump_size::near_form ? grown : saved) += growth;
  }
  offset_bounds place = target.offset;
  if (place.least < UNBOUNDED_OFFSET) place.least += grown;
  if (place.most < UNBOUNDED_OFFSET) place.most -= saved;
  return forward_jump_size(jump.mark.start, jump.mark.long_length, place);
}

void jump_window::settle() {
  // A size found narrows the distances of the jumps before it: go over them
  // again until no size comes.
  for (bool found = true; found;) {
    found = false;
    for (std::size_t i = held_.size(); i-- > 0;) {
      if (held_[i].size != jump_size::left || held_[i].final) continue;
      held_[i].size = size_of(i);
      found = found || held_[i].size != jump_size::left;
    }
  }
}

void jump_window::write_oldest() {
  held_jump& oldest = held_.front();
  std::string_view word = jump_size_word(oldest.size);
  if (open_ != nullptr && oldest.size == jump_size::left && target_known(oldest.mark)) {
    const jump_mark& mark = oldest.mark;
    word = open_->word(oldest.line, {mark.section, mark.region, targets_[mark.target].region != mark.region});
  }
  out_.write(word.data(), word.size());
  out_.write(oldest.after.data(), oldest.after.size());
  held_bytes_ -= oldest.after.size();
  held_.pop_front();
}

void jump_window::write(std::string_view text) {
  if (open_ != nullptr) open_->count_lines(text);
  if (held_.empty()) return out_.write(text.data(), text.size());
  held_.back().after.append(text);
  held_bytes_ += text.size();
  while (!held_.empty() && held_bytes_ > MOST_HELD_BYTES) write_oldest();
}

void jump_window::mark(const jump_mark& mark) {
  bool known = target_known(mark);
  std::uint64_t line = open_ != nullptr ? open_->line() : 0;
  held_.push_back({mark, marks_++, to_weak_here(mark) ? jump_size::near_form : jump_size::left, !known, line, {}});
  if (known) settle();
  while (!held_.empty() && (held_.front().size != jump_size::left || held_.front().final ||
                            held_.size() > MOST_HELD_JUMPS)) {
    write_oldest();
  }
}

void jump_window::open_backward_jump(const open_jump_mark& mark) {
  const jump_target* target = mark.entry != 0 && mark.entry <= targets_.size() ? &targets_[mark.entry - 1] : nullptr;
  if (target != nullptr && target->weak) return write(jump_size_word(jump_size::near_form));
  // A target whose section is gone is one the pass sized before a .weak: as before, NASM's.
  if (open_ == nullptr || (target != nullptr && target->section == 0)) return;
  write(open_->word(open_->line(), {mark.section, mark.region, false}));
}

void jump_window::finish() {
  while (!held_.empty()) write_oldest();
}

}  // namespace quorvex::modern
