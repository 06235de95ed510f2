#include "translate/convert.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "lex/short_copy.hpp"
#include "lex/token.hpp"
#include "translate/directive.hpp"
#include "translate/instruction.hpp"
#include "translate/kept_directives.hpp"
#include "x86/nasm_reserved.hpp"

namespace quorvex {

namespace {

// Drops everything up to and including the next "*/". The characters of the
// first word after its "/*" do not count, so skipping starts in the stream.
void skip_comment(source& in) {
  bool after_star = false;
  for (;;) {
    int c = in.get();
    if (c == END_OF_INPUT) {
      throw fatal_error{1, std::string("FATAL: ") + in.name() + " holds a /* comment that is never closed\n", 2,
                        after_star ? "The comment never ends!" : "\nNeverending comment encountered!"};
    }
    if (after_star && c == '/') return;
    after_star = c == '*';
  }
}

bool opens_comment_bytewise(std::string_view word) {
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (word[i - 1] == '/' && word[i] == '*') return true;
  }
  return false;
}

// The top bit of each byte of chunk that equals its byte of pattern (no
// carry crosses a byte, so no byte is marked for its neighbour).
constexpr std::uint64_t equal_bytes(std::uint64_t chunk, std::uint64_t pattern) {
  constexpr std::uint64_t LOW_SEVEN = 0x7F7F7F7F7F7F7F7Full;
  std::uint64_t differ = chunk ^ pattern;
  return ~(((differ & LOW_SEVEN) + LOW_SEVEN) | differ | LOW_SEVEN);
}

// Whether "/*" stands in eight bytes, the first of them lowest. Most words
// have no "*", which one test settles.
constexpr bool holds_comment_start(std::uint64_t chunk) {
  std::uint64_t stars = equal_bytes(chunk, 0x2A2A2A2A2A2A2A2Aull);
  if (stars == 0) return false;
  return (equal_bytes(chunk, 0x2F2F2F2F2F2F2F2Full) << 8 & stars) != 0;
}

// Every line's first word is searched, so the search takes eight bytes at a
// time, overlapping by one so that every pair of neighbours stands inside one
// load. word has eight bytes set at least (convert_line sets them).
bool opens_comment(const char* word, std::size_t size) {
  if constexpr (std::endian::native != std::endian::little) return opens_comment_bytewise({word, size});
  if (size <= 8) {
    std::uint64_t chunk = load_word<std::uint64_t>(word);
    if (size < 8) chunk &= (std::uint64_t{1} << (8 * size)) - 1;
    return holds_comment_start(chunk);
  }
  for (std::size_t from = 0; from + 8 <= size; from += 7) {
    if (holds_comment_start(load_word<std::uint64_t>(word + from))) return true;
  }
  return holds_comment_start(load_word<std::uint64_t>(word + size - 8));
}

bool is_label(std::string_view word) { return !word.empty() && word.back() == ':'; }

}  // namespace

int convert_line(source& in, sink& out) {
  char word[TOKEN_SIZE];
  // A short word leaves the rest of its first eight bytes as they were.
  std::memset(word, 0, 8);
  auto [delimiter, length] = read_measured_token(word, in, TOKEN_SIZE, '\0', '\0', 0);
  debug_msg(2, "%s%c", word, delimiter);

  std::string_view text(word, static_cast<std::size_t>(length));
  if (opens_comment(word, text.size())) {
    skip_comment(in);
    return -1;
  }
  if (is_label(text)) {
    dots_to_underscores(word);
    // NASM takes a label spelled like one of its own words only as "$name:".
    if (!tasm_mode && x86::is_nasm_reserved(text.substr(0, text.size() - 1))) out.put('$');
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
  reset_kept_directives();
  if (tasm_mode) out.write(".386p\nCode32 segment para public use32\nassume cs:Code32, ds:Code32\n");
  while (convert_line(in, out) != 0) {
  }
  if (tasm_mode) out.write("Code32 ends\nend\n");
  warn_about_kept_directives();
}

}  // namespace quorvex
