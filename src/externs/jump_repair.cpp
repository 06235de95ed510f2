#include "externs/jump_repair.hpp"

#include <climits>

#include "externs/assembler.hpp"

namespace quorvex {
namespace {

constexpr char SHORT_JUMP[] = "short jump";
constexpr int SHORT_JUMP_LENGTH = sizeof SHORT_JUMP - 1;

bool is_white(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Finds "short jump" in a stream of characters. No proper prefix of the text
// ends with its first letter again, so a mismatch restarts at the current one.
class short_jump_finder {
 public:
  void feed(int c) {
    if (found_) return;
    if (c == SHORT_JUMP[matched_]) {
      found_ = ++matched_ == SHORT_JUMP_LENGTH;
      return;
    }
    matched_ = c == SHORT_JUMP[0] ? 1 : 0;
  }
  bool found() const { return found_; }

 private:
  int matched_ = 0;
  bool found_ = false;
};

// Reads the decimal number after the first ':' of a line as strtol would:
// blanks, a sign, digits, up to the first other character.
class number_after_colon {
 public:
  void feed(int c) {
    switch (state_) {
      case state::before_colon:
        if (c == ':') state_ = state::blanks;
        return;
      case state::blanks:
        if (is_white(c)) return;
        if (c == '+' || c == '-') {
          negative_ = c == '-';
          state_ = state::digits;
          return;
        }
        state_ = state::digits;
        [[fallthrough]];
      case state::digits:
        if (!is_digit(c)) {
          state_ = state::done;
          return;
        }
        add_digit(c - '0');
        return;
      case state::done:
        return;
    }
  }
  bool seen_colon() const { return state_ != state::before_colon; }
  long line_number() const { return negative_ ? 0 : value_; }

 private:
  enum class state { before_colon, blanks, digits, done };

  void add_digit(int digit) {
    value_ = value_ > (LONG_MAX - digit) / 10 ? LONG_MAX : value_ * 10 + digit;
  }

  state state_ = state::before_colon;
  bool negative_ = false;
  long value_ = 0;
};

// Writes c and the rest of its line, line end included.
void copy_rest_of_line(source& work, sink& out, int c) {
  for (; c != END_OF_INPUT; c = work.get()) {
    out.put(static_cast<char>(c));
    if (c == '\n') return;
  }
}

// A reported line whose first character, 'j', has been read: a conditional
// jump gets " near " after its mnemonic, jmp stays as it is. 1 when rewritten.
int copy_reported_jump(source& work, sink& out) {
  out.put('j');
  int c = work.get();
  if (c == 'm') {
    copy_rest_of_line(work, out, c);
    return 0;
  }
  for (; c != END_OF_INPUT && !is_white(c); c = work.get()) out.put(static_cast<char>(c));
  out.write(" near ");
  copy_rest_of_line(work, out, c);
  return 1;
}

// Reads past the previous header block; the line number after it.
long drop_header_block(source& work) {
  int line_ends = 0;
  while (line_ends < HEADER_LINE_COUNT) {
    int c = work.get();
    if (c == END_OF_INPUT) break;
    if (c == '\n') ++line_ends;
  }
  return HEADER_LINE_COUNT;
}

}  // namespace

long next_short_jump_line(source& listing) {
  for (;;) {
    short_jump_finder finder;
    number_after_colon number;
    int c = listing.get();
    if (c == END_OF_INPUT) return NO_REPORT;
    for (; c != END_OF_INPUT && c != '\n'; c = listing.get()) {
      finder.feed(c);
      number.feed(c);
    }
    if (finder.found() && number.seen_colon()) return number.line_number();
  }
}

int copy_with_repair(source& work, sink& out, bool drop_header, source* reports) {
  // line counts the lines copied so far; the text between reported lines goes in blocks.
  long line = drop_header ? drop_header_block(work) : 0;
  long next_report = reports != nullptr ? next_short_jump_line(*reports) : NO_REPORT;
  int repaired = 0;
  for (;;) {
    // A report for a line already copied, or a repeated one, is used up unmatched.
    while (next_report != NO_REPORT && next_report <= line) next_report = next_short_jump_line(*reports);
    if (next_report == NO_REPORT) {
      work.copy_rest(out);
      return repaired;
    }
    long before = next_report - 1 - line;
    line += work.copy_lines(out, before);
    int c = line == next_report - 1 ? work.get() : END_OF_INPUT;
    if (c == END_OF_INPUT) return repaired;
    ++line;
    next_report = next_short_jump_line(*reports);
    if (c == 'j') {
      repaired += copy_reported_jump(work, out);
      continue;
    }
    copy_rest_of_line(work, out, c);
  }
}

}  // namespace quorvex
