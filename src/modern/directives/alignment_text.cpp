#include "modern/directives/alignment_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>

#include "modern/text/decimal.hpp"
#include "x86/code_padding.hpp"

namespace quorvex::modern {
namespace {

// The most bytes the padding can take.
std::int64_t longest_padding(const alignment_lines& lines) { return std::min(lines.boundary - 1, lines.most); }

// "sectalign B" when due, then the padding's length at the line's place:
// "(B - ($ - $$) % B) % B", times whether it is within the maximum when the
// maximum is below the longest padding.
void append_padding_length(nasm_text& out, const alignment_lines& lines) {
  auto skip = [&] {
    out += '(';
    append_decimal(out, lines.boundary);
    out += " - ($ - $$) % ";
    append_decimal(out, lines.boundary);
    out += ") % ";
    append_decimal(out, lines.boundary);
  };
  skip();
  if (lines.most >= lines.boundary - 1) return;
  out += " * (";
  skip();
  out += " <= ";
  append_decimal(out, lines.most);
  out += ')';
}

void append_section_raise(nasm_text& out, const alignment_lines& lines) {
  if (!lines.raises_section) return;
  out += "sectalign ";
  append_decimal(out, lines.boundary);
  out += '\n';
}

// A byte as gas's manual writes machine code: 0 or 0x8d.
void append_byte(nasm_text& out, std::uint8_t byte) {
  if (byte == 0) {
    out += '0';
    return;
  }
  constexpr char DIGITS[] = "0123456789abcdef";
  out += "0x";
  out += DIGITS[byte >> 4];
  out += DIGITS[byte & 15];
}

// " db 0x8d, 0x76, 0" and its line end, for every no-op of every machine,
// made once: the pass writes them thousands of times.
const std::string& no_op_text(const x86::machine& m, int length) {
  constexpr std::size_t MACHINES = std::bit_width(static_cast<unsigned>(x86::on_both));
  static const auto texts = [] {
    std::array<std::array<std::string, x86::LONGEST_NO_OP + 1>, MACHINES> made;
    for (const x86::no_op_row& row : x86::NO_OP_ROWS) {
      nasm_text text;
      text += " db ";
      for (int at = 0; at < row.length; ++at) {
        if (at > 0) text += ", ";
        append_byte(text, row.bytes[static_cast<std::size_t>(at)]);
      }
      text += '\n';
      for (std::size_t machine = 0; machine < MACHINES; ++machine) {
        if ((row.on & (1u << machine)) != 0) made[machine][static_cast<std::size_t>(row.length)] = text.view();
      }
    }
    return made;
  }();
  return texts[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(m.member)))]
              [static_cast<std::size_t>(length)];
}

}  // namespace

void append_code_alignment(nasm_text& out, const alignment_lines& lines, const x86::machine& m,
                           std::string_view pad_label) {
  append_section_raise(out, lines);
  std::int64_t most = longest_padding(lines);
  if (most <= 0) return;
  out += pad_label;
  out += " equ ";
  append_padding_length(out, lines);
  out += '\n';
  // What follows a jump over the rest: the padding less the jump's two bytes,
  // or five for a near one, which only a padding of near_jump_from can need.
  std::string rest(pad_label);
  std::optional<x86::long_padding_row> jumping = x86::long_padding(m);
  if (jumping && most > jumping->jump_over_above) {
    std::string label(pad_label);
    std::string short_jump = label + " > " + std::to_string(jumping->jump_over_above);
    std::string near;
    if (most >= jumping->near_jump_from) {
      near = "(" + label + " >= " + std::to_string(jumping->near_jump_from) + ")";
      short_jump = "(" + short_jump + ") * (1 - " + near + ")";
    }
    out += "times " + short_jump + " db ";
    append_byte(out, jumping->short_jump);
    out += ", " + label + " - 2\n";
    rest = "(" + label + " - 2 * (" + short_jump + ")";
    if (!near.empty()) {
      out += "times " + near + " db ";
      append_byte(out, jumping->near_jump);
      out += "\ntimes " + near + " dd " + label + " - 5\n";
      rest += " - 5 * " + near;
    }
    rest += ")";
  }
  // The longest no-op as often as it fits, then the one of what is left.
  int longest = x86::longest_no_op(m);
  std::string left = rest;
  if (most >= longest) {
    out += "times ";
    out += rest;
    out += " / ";
    append_decimal(out, longest);
    out += no_op_text(m, longest);
    left = rest + " % " + std::to_string(longest);
  }
  for (int length = 1; length < longest && length <= most; ++length) {
    out += "times ";
    out += left;
    out += " == ";
    append_decimal(out, length);
    out += no_op_text(m, length);
  }
}

void append_data_alignment(nasm_text& out, const alignment_lines& lines, std::string_view fill) {
  append_section_raise(out, lines);
  if (longest_padding(lines) <= 0) return;
  out += "times ";
  append_padding_length(out, lines);
  out += " db ";
  out += fill;
  out += '\n';
}

void append_bss_alignment(nasm_text& out, const alignment_lines& lines) {
  append_section_raise(out, lines);
  if (longest_padding(lines) <= 0) return;
  out += "resb ";
  append_padding_length(out, lines);
  out += '\n';
}

}  // namespace quorvex::modern
