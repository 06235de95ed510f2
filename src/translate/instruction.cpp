#include "translate/instruction.hpp"

namespace quorvex {

// Placeholder until the operand translation lands: the line is copied through.
int translate_instruction(source& in, sink& out, char* word, int delimiter) {
  out.write(word);
  if (delimiter == END_OF_INPUT) {
    out.write(" \n");
    return 0;
  }
  if (delimiter == '\n') {
    out.put('\n');
    return -1;
  }
  out.put(' ');
  for (int c = in.get(); c != END_OF_INPUT; c = in.get()) {
    out.put(static_cast<char>(c));
    if (c == '\n') return -1;
  }
  out.put('\n');
  return -1;
}

}  // namespace quorvex
