#include "translate/convert.hpp"

#include <cstring>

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

bool is_label(const char* word) {
  std::size_t length = std::strlen(word);
  return length > 0 && word[length - 1] == ':';
}

}  // namespace

int convert_line(source& in, sink& out) {
  char word[TOKEN_SIZE];
  int delimiter = read_token(word, in, TOKEN_SIZE, '\0', '\0', 0);
  debug_msg(2, "%s%c", word, delimiter);

  if (std::strstr(word, "/*") != nullptr) {
    skip_comment(in);
    return -1;
  }
  if (is_label(word)) {
    dots_to_underscores(word);
    out.write(word);
    out.write("\t; basic label\n");
    return -1;
  }
  if (word[0] == '.' || word[0] == '/') {
    debug_msg(2, "{preproc}");
    return translate_directive(in, out, word, delimiter);
  }
  return translate_instruction(in, out, word, delimiter);
}

void convert_file(source& in, sink& out) {
  if (tasm_mode) out.write(".386p\nCode32 segment para public use32\nassume cs:Code32, ds:Code32\n");
  while (convert_line(in, out) != 0) {
  }
  if (tasm_mode) out.write("Code32 ends\nend\n");
}

}  // namespace quorvex
