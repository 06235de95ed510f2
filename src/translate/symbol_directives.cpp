#include "translate/symbol_directives.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/settings.hpp"
#include "translate/directive_tables.hpp"
#include "translate/operand.hpp"

namespace quorvex {

namespace {

void discard_rest_of_line(source& in) {
  for (int c = in.get(); c != END_OF_INPUT && c != '\n'; c = in.get()) {
  }
}

void write_global_declaration(sink& out, const char* symbol, std::size_t length) {
  out.write(tasm_mode ? "public " : "global ");
  out.write_blocks(symbol, length);
  out.put('\n');
}

const common_block_form& find_common_block_form(const char* word) {
  for (const common_block_form& form : COMMON_BLOCK_FORMS) {
    if (form.word == word) return form;
  }
  return COMMON_BLOCK_FORMS[0];
}

// The largest exponent whose power of two fits a signed 32-bit alignment.
constexpr std::uint32_t LARGEST_EXPONENT = 30;
// Digits beyond this magnitude cannot change the outcome; stopping here keeps
// the arithmetic far from overflow.
constexpr std::uint32_t MAGNITUDE_CAP = 1000;

int digit_value(char c, std::uint32_t base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value >= 0 && static_cast<std::uint32_t>(value) < base ? value : -1;
}

struct exponent {
  bool is_number = false;
  bool negative = false;
  std::uint32_t magnitude = 0;  // at most MAGNITUDE_CAP
};

// Reads the exponent by its value, whether the text holds the number as AT&T
// writes it ("16", "0x10") or in its Intel form ("010h"). Leading blanks and a
// sign may come first; whatever follows the digits is ignored.
exponent read_exponent(const char* text) {
  exponent result;
  while (*text == ' ' || *text == '\t') ++text;
  if (*text == '-' || *text == '+') result.negative = *text++ == '-';
  if (*text < '0' || *text > '9') return result;

  std::uint32_t base = 10;
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && digit_value(text[2], 16) >= 0) {
    base = 16;
    text += 2;
  } else {
    const char* end = text;
    while (digit_value(*end, 16) >= 0) ++end;
    if (*end == 'h' || *end == 'H') base = 16;
  }

  result.is_number = true;
  for (int digit; (digit = digit_value(*text, base)) >= 0; ++text) {
    if (result.magnitude >= MAGNITUDE_CAP) continue;
    result.magnitude = result.magnitude * base + static_cast<std::uint32_t>(digit);
  }
  return result;
}

}  // namespace

int translate_common_block(source& in, sink& out, char* word) {
  const common_block_form& form = find_common_block_form(word);
  debug_msg(2, "%s", form.trace);

  char symbol[OPERAND_TEXT_SIZE];
  char size[OPERAND_TEXT_SIZE];
  std::size_t symbol_length = 0;
  std::size_t size_length = 0;
  operand_kind kind = OPK_NONE;
  line_mnemonic mnemonic = view_of_word(word, 0);
  if (!translate_operand(symbol, in, mnemonic, kind, symbol_length)) {
    // The symbol ended the line: the size stays empty.
    debug_msg(2, "%s", form.broken_trace);
  } else if (translate_operand(size, in, mnemonic, kind, size_length)) {
    // The alignment that ELF compilers add, and anything after it.
    debug_msg(2, "%s", form.defective_trace);
    discard_rest_of_line(in);
  }

  if (form.declares_global) {
    write_global_declaration(out, symbol, symbol_length);
  }
  out.write_blocks(symbol, symbol_length);
  out.write(tasm_mode ? "  db " : "  times ");
  out.write_blocks(size, size_length);
  out.write(tasm_mode ? " dup(?)\n" : " db 0\n");
  return -1;
}

int translate_global_symbols(source& in, sink& out, char* word) {
  debug_msg(2, "{.globl}");

  char symbol[OPERAND_TEXT_SIZE];
  operand_kind kind = OPK_NONE;
  line_mnemonic mnemonic = view_of_word(word, 0);
  for (;;) {
    std::size_t length;
    int more = translate_operand(symbol, in, mnemonic, kind, length);
    if (!more) debug_msg(2, "{dead!}");
    write_global_declaration(out, symbol, length);
    if (!more) return -1;
  }
}

int translate_alignment(source& in, sink& out, char* word) {
  debug_msg(2, "{align}");

  char exponent_text[OPERAND_TEXT_SIZE];
  exponent_text[0] = '\0';
  operand_kind kind = OPK_NONE;
  int suffix_cut = 0;
  if (translate_operand(exponent_text, in, word, kind, suffix_cut)) discard_rest_of_line(in);

  exponent n = read_exponent(exponent_text);
  if (!n.is_number || (!n.negative && n.magnitude > LARGEST_EXPONENT)) {
    // No alignment that NASM takes: keep the request visible as a comment.
    out.write(" ; .align ");
    out.write(exponent_text);
    out.put('\n');
    return -1;
  }

  std::int32_t alignment = n.negative && n.magnitude != 0 ? 0 : std::int32_t{1} << n.magnitude;
  out.write("\nalign ");
  out.write_int(alignment);
  out.put('\n');
  return -1;
}

}  // namespace quorvex
