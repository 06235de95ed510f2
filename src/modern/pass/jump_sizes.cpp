#include "modern/pass/jump_sizes.hpp"

#include <charconv>
#include <cstdint>
#include <initializer_list>

#include "modern/text/decimal.hpp"

namespace quorvex::modern {
namespace {

// A short jump reaches from the end of its two bytes.
constexpr std::int64_t SHORT_LENGTH = 2;
constexpr std::int64_t SHORT_REACH_BACK = -128;
constexpr std::int64_t SHORT_REACH_ON = 127;

// After TEXT_MARK: an open backward jump's mark (a forward jump's starts with a digit).
constexpr char OPEN_JUMP_MARK = 'b';

jump_size size_for_distance(std::int64_t least, std::int64_t most) {
  if (least >= SHORT_REACH_BACK && most <= SHORT_REACH_ON) return jump_size::short_form;
  if (least > SHORT_REACH_ON || most < SHORT_REACH_BACK) return jump_size::near_form;
  return jump_size::left;
}

bool far_off(offset_bounds place) { return place.most >= UNBOUNDED_OFFSET; }

bool fits_index(std::int64_t value) { return value >= 0 && value <= UINT32_MAX; }

// Reads a decimal number and the character after it (a blank or the closing mark).
bool read_number(std::string_view& text, std::int64_t& value, char end) {
  auto [after, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || after == text.data() + text.size() || *after != end) return false;
  text.remove_prefix(static_cast<std::size_t>(after - text.data()) + 1);
  return true;
}

// A mark's numbers, a blank between each two, and the mark's end.
void append_mark_fields(nasm_text& out, std::initializer_list<std::int64_t> fields) {
  bool first = true;
  for (std::int64_t field : fields) {
    if (!first) out += ' ';
    append_decimal(out, field);
    first = false;
  }
  out += TEXT_MARK;
}

}  // namespace

jump_size backward_jump_size(offset_bounds start, offset_bounds target) {
  // What lies between target and the jump adds the same to both bounds'
  // sides: the distance is within their differences.
  // Data of unknown size between them leaves the nearest distance unbounded.
  std::int64_t least = far_off(start) ? -UNBOUNDED_OFFSET : target.most - start.most - SHORT_LENGTH;
  std::int64_t most = target.least - start.least - SHORT_LENGTH;
  return size_for_distance(least, most);
}

jump_size forward_jump_size(offset_bounds start, int long_length, offset_bounds target) {
  // Between start and target lie the jump itself, [2, long_length] bytes,
  // and what follows it; the short form reaches from its own end.
  std::int64_t least = target.least - start.least - SHORT_LENGTH;
  std::int64_t most = far_off(target) ? UNBOUNDED_OFFSET : target.most - start.most - long_length;
  return size_for_distance(least, most);
}

std::string_view jump_size_word(jump_size size) {
  switch (size) {
    case jump_size::short_form: return "short ";
    case jump_size::near_form: return "near ";
    case jump_size::left: break;
  }
  return {};
}

void append_jump_mark(nasm_text& out, const jump_mark& mark) {
  out += TEXT_MARK;
  append_mark_fields(out, {mark.target, mark.section, mark.start.least, mark.start.most, mark.long_length, mark.region});
}

std::size_t read_jump_mark(std::string_view text, jump_mark& mark) {
  std::string_view rest = text.substr(1);
  std::int64_t target = 0, section = 0, least = 0, most = 0, long_length = 0, region = 0;
  if (!read_number(rest, target, ' ') || !read_number(rest, section, ' ') || !read_number(rest, least, ' ') ||
      !read_number(rest, most, ' ') || !read_number(rest, long_length, ' ') || !read_number(rest, region, TEXT_MARK)) {
    return 0;
  }
  if (!fits_index(target) || !fits_index(section) || !fits_index(region)) return 0;
  if (long_length != 5 && long_length != 6) return 0;
  mark = {static_cast<std::uint32_t>(target), static_cast<std::uint32_t>(section), {least, most},
          static_cast<int>(long_length), static_cast<std::uint32_t>(region)};
  return text.size() - rest.size();
}

void append_open_jump_mark(nasm_text& out, const open_jump_mark& mark) {
  out += TEXT_MARK;
  out += OPEN_JUMP_MARK;
  append_mark_fields(out, {mark.entry, mark.section, mark.region});
}

std::size_t read_open_jump_mark(std::string_view text, open_jump_mark& mark) {
  if (text.size() < 4 || text[1] != OPEN_JUMP_MARK) return 0;
  std::string_view rest = text.substr(2);
  std::int64_t entry = 0, section = 0, region = 0;
  if (!read_number(rest, entry, ' ') || !read_number(rest, section, ' ') || !read_number(rest, region, TEXT_MARK)) {
    return 0;
  }
  if (!fits_index(entry) || !fits_index(section) || !fits_index(region)) return 0;
  mark = {static_cast<std::uint32_t>(entry), static_cast<std::uint32_t>(section), static_cast<std::uint32_t>(region)};
  return text.size() - rest.size();
}

}  // namespace quorvex::modern
