#include "translate/directive.hpp"

namespace quorvex {

// Placeholder until the directive handlers land: every directive is a comment line.
int translate_directive(source& in, sink& out, char* word, int delimiter) {
  out.write(" ; ");
  out.write(word);
  if (delimiter == END_OF_INPUT) return 0;
  out.put(static_cast<char>(delimiter));
  if (delimiter == '\n') return -1;
  for (int c = in.get(); c != END_OF_INPUT; c = in.get()) {
    out.put(static_cast<char>(c));
    if (c == '\n') return -1;
  }
  return 0;
}

}  // namespace quorvex
