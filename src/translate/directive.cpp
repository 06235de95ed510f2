#include "translate/directive.hpp"

#include <string_view>

#include "base/settings.hpp"
#include "translate/ascii_data.hpp"
#include "translate/directive_tables.hpp"
#include "translate/kept_directives.hpp"
#include "translate/symbol_directives.hpp"
#include "translate/value_list.hpp"

namespace quorvex {

namespace {

const directive_word* find_directive(std::string_view word) {
  for (const directive_word& known : DIRECTIVE_WORDS) {
    if (known.word == word) return &known;
  }
  return nullptr;
}

// The line from its first word on, behind " ; ". A comment line always gets a
// line end, also at the end of input, so that nothing written after it (the
// TASM closing lines) becomes part of the comment.
int write_comment_line(source& in, sink& out, std::string_view word, int delimiter) {
  debug_msg(2, "{??? trash comments}\n");
  out.write(" ; ");
  out.write(word.data(), word.size());
  if (delimiter == END_OF_INPUT) {
    out.put('\n');
    return 0;
  }
  out.put(static_cast<char>(delimiter));
  if (delimiter == '\n') return -1;
  for (int c = in.get(); c != END_OF_INPUT; c = in.get()) {
    out.put(static_cast<char>(c));
    if (c == '\n') return -1;
  }
  out.put('\n');
  return 0;
}

int write_section_start(sink& out, std::string_view word) {
  for (const section_line& section : SECTION_LINES) {
    if (section.word != word) continue;
    debug_msg(2, "%s", section.trace);
    out.write(section.line.data(), section.line.size());
  }
  return -1;
}

std::string_view value_list_keyword_for(std::string_view word) {
  for (const value_list_keyword& entry : VALUE_LIST_KEYWORDS) {
    if (entry.word == word) return entry.keyword;
  }
  return "";
}

}  // namespace

int translate_directive(source& in, sink& out, char* word, int delimiter) {
  // Measured once: the tables, the comment line and the keyword all compare or write it whole.
  std::string_view name(word);
  const directive_word* known = find_directive(name);
  if (known == nullptr) {
    note_kept_directive(name);
    return write_comment_line(in, out, name, delimiter);
  }

  // A word whose operands are missing would take them from the next line.
  if (known->needs_operands && (delimiter == '\n' || delimiter == END_OF_INPUT)) {
    return write_comment_line(in, out, name, delimiter);
  }

  switch (known->handler) {
    case directive_handler::string_data:
      return translate_ascii(in, out);
    case directive_handler::value_list:
      return translate_value_list(in, out, word, value_list_keyword_for(name));
    case directive_handler::common_block:
      return translate_common_block(in, out, word);
    case directive_handler::global_symbol:
      return translate_global_symbols(in, out, word);
    case directive_handler::alignment:
      return translate_alignment(in, out, word);
    case directive_handler::section_start:
      // TASM gets one segment around the whole output instead.
      if (tasm_mode) return write_comment_line(in, out, name, delimiter);
      return write_section_start(out, name);
  }
  return -1;
}

}  // namespace quorvex
