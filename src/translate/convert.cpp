#include "translate/convert.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "driver/fatal.hpp"
#include "driver/settings.hpp"
#include "lex/token.hpp"
#include "translate/directive.hpp"
#include "translate/instruction.hpp"

namespace quorvex {

namespace {

// Drops everything up to and including the next "*/". The characters of the
// first word after its "/*" do not count, so skipping starts in the stream.
void skip_comment(source& in) {
  bool after_star = false;
  for (;;) {
    int c = in.get();
    if (c == END_OF_INPUT) {
      throw fatal_error{1, after_star ? "The comment never ends!" : "\nNeverending comment encountered!", 2};
    }
    if (after_star && c == '/') return;
    after_star = c == '*';
  }
}

// The first word's buffer: TOKEN_SIZE characters, of which the first eight
// are always set, so that they can be tested as one.
struct first_word {
  char text[TOKEN_SIZE];
  first_word() { std::memset(text, 0, 8); }
};

// Whether one of the first length (1 to 8) characters of word is a "/". The
// byte test can mark a byte after a "/" wrongly, never one before the first.
bool has_slash(const first_word& word, std::size_t length) {
  constexpr std::uint64_t ONES = 0x0101010101010101u;
  std::uint64_t chunk;
  std::memcpy(&chunk, word.text, 8);
  std::uint64_t zero_where_slash = chunk ^ (ONES * '/');
  std::uint64_t marks = (zero_where_slash - ONES) & ~zero_where_slash & (ONES << 7);
  return (marks & (~std::uint64_t{0} >> (64 - 8 * length))) != 0;
}

// Every first word is tested. Most have no "/" at all, which one test of
// their first eight characters tells, without a loop to mispredict.
bool opens_comment(const first_word& word, std::size_t length) {
  if (std::endian::native == std::endian::little && length - 1 < 8 && !has_slash(word, length)) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if (word.text[i - 1] == '/' && word.text[i] == '*') return true;
  }
  return false;
}

bool is_label(std::string_view word) { return !word.empty() && word.back() == ':'; }

}  // namespace

int convert_line(source& in, sink& out) {
  first_word first;
  char* word = first.text;
  auto [delimiter, length] = read_measured_token(word, in, TOKEN_SIZE, '\0', '\0', 0);
  debug_msg(2, "%s%c", word, delimiter);

  std::string_view text(word, static_cast<std::size_t>(length));
  if (opens_comment(first, text.size())) {
    skip_comment(in);
    return -1;
  }
  if (is_label(text)) {
    dots_to_underscores(word);
    out.write(word, text.size());
    out.write("\t; basic label\n");
    return -1;
  }
  if (word[0] == '.' || word[0] == '/') {
    debug_msg(2, "{preproc}");
    return translate_directive(in, out, word, delimiter);
  }
  return translate_instruction(in, out, word, text.size(), delimiter);
}

void convert_file(source& in, sink& out) {
  if (tasm_mode) out.write(".386p\nCode32 segment para public use32\nassume cs:Code32, ds:Code32\n");
  while (convert_line(in, out) != 0) {
  }
  if (tasm_mode) out.write("Code32 ends\nend\n");
}

}  // namespace quorvex
