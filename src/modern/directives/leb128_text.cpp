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

}  // namespace

void append_leb128_text(std::string_view value, bool is_signed, nasm_text& out) {
  std::string v = "(" + std::string(value) + ")";
  out += "times -(1-" + fits(v, LONGEST_LEB128_TEXT * BITS_PER_BYTE, is_signed) + "+" + fits(v, 0, is_signed) +
         ") db 0\n";
  for (int length = 1; length <= LONGEST_LEB128_TEXT; ++length) {
    out += "times " + fits(v, length * BITS_PER_BYTE, is_signed) + "-" +
           fits(v, (length - 1) * BITS_PER_BYTE, is_signed) + " db ";
    for (int byte = 0; byte < length; ++byte) {
      if (byte > 0) out += ", ";
      std::string bits = byte == 0 ? v : "(" + v + ">>" + std::to_string(BITS_PER_BYTE * byte) + ")";
      out += "(" + bits + "&127)";
      if (byte + 1 < length) out += "|128";
    }
    out += '\n';
  }
}

}  // namespace quorvex::modern
