#include "modern/pass/own_section_branches.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "base/fatal.hpp"
#include "modern/pass/jump_window.hpp"
#include "modern/pass/symbol_marks.hpp"

namespace quorvex::modern {

namespace {

// A branch line is short: a longer line goes to the output as it comes, so
// that the copy holds no more than this of a line.
constexpr std::size_t LONGEST_BRANCH_LINE = 1024;

constexpr std::string_view SECTION_LINE = "section ";

// A call or jump with a near form: what the pass writes for a PLT branch.
bool has_near_form(std::string_view mnemonic) {
  return mnemonic == "call" || (mnemonic.starts_with('j') && mnemonic != "jcxz" && mnemonic != "jecxz");
}

// The target of a branch line "[LABEL: ]MNEMONIC NAME" (cut before " wrt ..plt"),
// and where it starts; empty when the line is no such branch. A forward
// jump's mark may stand between the mnemonic's blank and the name.
std::string_view branch_target(std::string_view branch, std::size_t& name_start) {
  if (branch.starts_with(';')) return {};  // a kept line in a comment
  std::size_t mark = branch.find(TEXT_MARK);
  std::size_t space = mark == std::string_view::npos ? branch.rfind(' ') : branch.rfind(' ', mark);
  if (space == std::string_view::npos || space == 0) return {};
  std::string_view before = branch.substr(0, space);
  std::size_t previous = before.rfind(' ');
  std::string_view mnemonic = previous == std::string_view::npos ? before : before.substr(previous + 1);
  if (!has_near_form(mnemonic)) return {};
  name_start = mark == std::string_view::npos ? space + 1 : branch.rfind(TEXT_MARK) + 1;
  return branch.substr(name_start);
}

// The longest jump mark: six numbers and the two mark bytes.
constexpr std::size_t LONGEST_JUMP_MARK = 6 * 21 + 2;

// Writes to out with each jump mark replaced by its jump's size word, as the
// window settles it (an open jump's as open gives it), and each symbol mark
// by its symbol's words; a mark may come in two pieces. The text holds no
// other 0x01 byte: the pass writes a string's control characters as numbers.
class mark_writer {
 public:
  mark_writer(sink& out, std::span<const jump_target> jumps, std::span<const std::uint8_t> symbol_choices,
              open_jumps* open)
      : out_(out, jumps, open), symbol_choices_(symbol_choices) {}

  void write(const char* data, std::size_t size) {
    std::string_view text(data, size);
    if (!partial_.empty()) text = finish_partial(text);
    while (!text.empty()) {
      const void* found = std::memchr(text.data(), TEXT_MARK, text.size());
      if (found == nullptr) {
        out_.write(text);
        return;
      }
      std::size_t mark = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
      out_.write(text.substr(0, mark));
      text.remove_prefix(mark);
      std::size_t end = text.find(TEXT_MARK, 1);
      if (end == std::string_view::npos) {
        partial_.assign(text);
        return;
      }
      text.remove_prefix(replace(text.substr(0, end + 1)));
    }
  }
  void write(std::string_view text) { write(text.data(), text.size()); }
  void put(char c) { write(&c, 1); }

  void finish() {
    if (!partial_.empty()) out_.write(partial_);
    partial_.clear();
    out_.finish();
  }

 private:
  // Completes the mark that the last piece ended inside; gives what follows it.
  std::string_view finish_partial(std::string_view text) {
    std::size_t end = text.find(TEXT_MARK);
    std::size_t taken = end == std::string_view::npos ? text.size() : end + 1;
    partial_.append(text.substr(0, taken));
    if (end == std::string_view::npos && partial_.size() <= LONGEST_JUMP_MARK) return {};
    std::string whole = std::move(partial_);
    partial_.clear();
    std::string_view rest(whole);
    while (!rest.empty()) {
      std::size_t used = rest.front() == TEXT_MARK ? replace(rest) : 0;
      if (used == 0) {
        std::size_t next = rest.find(TEXT_MARK, 1);
        used = next == std::string_view::npos ? rest.size() : next;
        out_.write(rest.substr(0, used));
      }
      rest.remove_prefix(used);
    }
    return text.substr(taken);
  }

  // Replaces the mark at the front of text: the bytes it took (one, written
  // as it is, for a byte that starts no mark).
  std::size_t replace(std::string_view text) {
    std::string_view words;
    if (std::size_t used = read_symbol_mark(text, symbol_choices_, words); used != 0) {
      out_.write(words);
      return used;
    }
    jump_mark mark;
    std::size_t used = read_jump_mark(text, mark);
    if (used != 0) {
      out_.mark(mark);
      return used;
    }
    open_jump_mark open;
    if (used = read_open_jump_mark(text, open); used != 0) {
      out_.open_backward_jump(open);
      return used;
    }
    out_.write(text.substr(0, 1));
    return 1;
  }

  jump_window out_;
  std::span<const std::uint8_t> symbol_choices_;
  std::string partial_;  // a mark whose end has not come yet
};

class branch_mender {
 public:
  branch_mender(mark_writer& out, const std::vector<plain_branch_target>& targets) : out_(out), targets_(targets) {}

  // A whole line, without its line end.
  void write_line(std::string_view line) {
    if (line.starts_with(SECTION_LINE)) {
      std::string_view name = line.substr(SECTION_LINE.size());
      section_.assign(name.substr(0, name.find(' ')));
    } else if (line.size() <= LONGEST_BRANCH_LINE && line.ends_with(PLT_BRANCH_END)) {
      std::string_view branch = line.substr(0, line.size() - PLT_BRANCH_END.size());
      std::size_t name_start = 0;
      std::string_view name = branch_target(branch, name_start);
      if (!name.empty() && find(name, [this](const plain_branch_target& t) { return !t.through_plt && t.section == section_; })) {
        out_.write(branch.data(), name_start);
        out_.write("near ");
        out_.write(name.data(), name.size());
        return;
      }
    } else if (line.size() <= LONGEST_BRANCH_LINE) {
      std::size_t name_start = 0;
      std::string_view name = branch_target(line, name_start);
      if (!name.empty() && find(name, [this](const plain_branch_target& t) { return t.through_plt && t.section != section_; })) {
        out_.write(line.data(), line.size());
        out_.write(PLT_BRANCH_END);
        return;
      }
    }
    out_.write(line.data(), line.size());
  }

 private:
  // Whether a target named name holds what wanted asks of it.
  template <class Wanted>
  bool find(std::string_view name, Wanted wanted) const {
    auto target = std::lower_bound(targets_.begin(), targets_.end(), name, [](const plain_branch_target& t, std::string_view n) {
      return std::string_view(t.nasm_name).compare(n) < 0;
    });
    for (; target != targets_.end() && target->nasm_name == name; ++target) {
      if (wanted(*target)) return true;
    }
    return false;
  }


  mark_writer& out_;
  const std::vector<plain_branch_target>& targets_;
  std::string section_ = ".text";  // the text starts in .text
};

// Takes the text block by block, as it comes, and writes it mended.
class mending_copy {
 public:
  mending_copy(sink& out, const std::vector<plain_branch_target>& targets, std::span<const jump_target> jumps,
               std::span<const std::uint8_t> symbol_choices, open_jumps* open)
      : out_(out, jumps, symbol_choices, open), mender_(out_, targets), plain_(targets.empty()) {}

  void take(std::string_view block) {
    if (plain_) return out_.write(block);
    while (!block.empty()) {
      std::size_t line_end = block.find('\n');
      if (line_end == std::string_view::npos) return take_piece(block, false);
      take_piece(block.substr(0, line_end), true);
      block.remove_prefix(line_end + 1);
    }
  }

  void finish() {
    if (!line_.empty()) mender_.write_line(line_);
    out_.finish();
  }

 private:
  void take_piece(std::string_view piece, bool ends) {
    if (too_long_) {
      out_.write(piece.data(), piece.size());
    } else if (line_.empty() && ends) {
      mender_.write_line(piece);
    } else {
      line_.append(piece);
      if (!ends && line_.size() <= LONGEST_BRANCH_LINE) return;
      if (ends) {
        mender_.write_line(line_);
      } else {
        out_.write(line_.data(), line_.size());
        too_long_ = true;
      }
      line_.clear();
    }
    if (!ends) return;
    out_.put('\n');
    too_long_ = false;
  }

  mark_writer out_;
  branch_mender mender_;
  bool plain_;  // no PLT branch to mend: only the jump marks
  std::string line_;        // the start of a line that goes on in the next block
  bool too_long_ = false;  // the line being copied is no branch: the rest goes as it comes
};

}  // namespace

bool may_route_through_plt(std::string_view line) {
  std::size_t name_start = 0;
  return !branch_target(line, name_start).empty();
}

void copy_mending_branches(std::FILE* text, const char* text_name, sink& out,
                           const std::vector<plain_branch_target>& targets, std::span<const jump_target> jumps,
                           std::span<const std::uint8_t> symbol_choices, open_jumps* open) {
  static char block[64 * 1024];
  mending_copy copy(out, targets, jumps, symbol_choices, open);
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, text)) > 0) copy.take({block, got});
  if (std::ferror(text)) throw_file_error("reading", text_name, errno);
  copy.finish();
}

void copy_mending_branches(std::string_view text, sink& out, const std::vector<plain_branch_target>& targets,
                           std::span<const jump_target> jumps, std::span<const std::uint8_t> symbol_choices,
                           open_jumps* open) {
  mending_copy copy(out, targets, jumps, symbol_choices, open);
  copy.take(text);
  copy.finish();
}

}  // namespace quorvex::modern
