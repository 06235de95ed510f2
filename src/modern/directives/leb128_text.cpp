#include "modern/directives/leb128_text.hpp"

#include <string>

namespace quorvex::modern {

namespace {

constexpr int BITS_PER_BYTE = 7;

// "(V<2**n)" or, signed, "(V>=-2**(n-1) && V<2**(n-1))": 1 when the value
// fits n bits. No value fits 0 bits but an unsigned one below 0, which then
// fits every length as NASM counts: the count of each length subtracts the
// shorter one's.
std::string fits(const std::string& v, int bits, bool is_signed) {
  if (bits == 0) return is_signed ? "0" : "(" + v + "<0)";
  if (!is_signed) return "(" + v + "<" + std::to_string(std::int64_t{1} << bits) + ")";
  std::string half = std::to_string(std::int64_t{1} << (bits - 1));
  return "(" + v + ">=-" + half + " && " + v + "<" + half + ")";
}

// The bytes of one length of the encoding of v.
void append_bytes(const std::string& v, int length, nasm_text& out) {
  for (int byte = 0; byte < length; ++byte) {
    if (byte > 0) out += ", ";
    std::string bits = byte == 0 ? v : "(" + v + ">>" + std::to_string(BITS_PER_BYTE * byte) + ")";
    out += "(" + bits + "&127)";
    if (byte + 1 < length) out += "|128";
  }
}

// The length of value's encoding, or 0 past the longest written.
int length_of(std::int64_t value, bool is_signed) {
  for (int length = 1; length <= LONGEST_LEB128_TEXT; ++length) {
    std::int64_t half = std::int64_t{1} << (length * BITS_PER_BYTE - 1);
    if (is_signed ? value >= -half && value < half : value >= 0 && value < 2 * half) return length;
  }
  return 0;
}

// The one length every value within bounds takes, or 0. The length grows
// with the value's distance from 0, so bounds on both sides of 0 take
// one length only where it is the shortest.
int one_length(const value_bounds& bounds, bool is_signed) {
  if (bounds.least > bounds.most) return 0;
  int length = length_of(bounds.least, is_signed);
  if (length != length_of(bounds.most, is_signed)) return 0;
  return bounds.least < 0 && bounds.most >= 0 && length != 1 ? 0 : length;
}

}  // namespace

void append_leb128_text(std::string_view value, bool is_signed, nasm_text& out, const value_bounds* bounds) {
  std::string v = "(" + std::string(value) + ")";
  if (int length = bounds != nullptr ? one_length(*bounds, is_signed) : 0) {
    out += "db ";
    append_bytes(v, length, out);
    out += '\n';
    return;
  }
  out += "times -(1-" + fits(v, LONGEST_LEB128_TEXT * BITS_PER_BYTE, is_signed) + "+" + fits(v, 0, is_signed) +
         ") db 0\n";
  for (int length = 1; length <= LONGEST_LEB128_TEXT; ++length) {
    out += "times " + fits(v, length * BITS_PER_BYTE, is_signed) + "-" +
           fits(v, (length - 1) * BITS_PER_BYTE, is_signed) + " db ";
    append_bytes(v, length, out);
    out += '\n';
  }
}

}  // namespace quorvex::modern
