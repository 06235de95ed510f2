#include "translate/convert.hpp"

#include <string_view>

#include "base/fatal.hpp"
#include "base/settings.hpp"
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
      throw fatal_error{1, after_star ? "The comment never ends!" : "\nNeverending comment encountered!", 2};
    }
    if (after_star && c == '/') return;
    after_star = c == '*';
  }
}

// A plain loop: the word is short, a library search costs more.
bool opens_comment(std::string_view word) {
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (word[i - 1] == '/' && word[i] == '*') return true;
  }
  return false;
}

bool is_label(std::string_view word) { return !word.empty() && word.back() == ':'; }

}  // namespace

int convert_line(source& in, sink& out) {
  char word[TOKEN_SIZE];
  auto [delimiter, length] = read_measured_token(word, in, TOKEN_SIZE, '\0', '\0', 0);
  debug_msg(2, "%s%c", word, delimiter);

  std::string_view text(word, static_cast<std::size_t>(length));
  if (opens_comment(text)) {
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
