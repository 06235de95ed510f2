// Prints the table of NASM's reserved words, one a line; with arguments, prints
// for each one "1" or "0" and the word, as is_nasm_reserved answers.
#include <cstdio>
#include <string_view>

#include "x86/nasm_reserved.hpp"

int main(int argc, char** argv) {
  if (argc == 1) {
    for (std::string_view word : quorvex::x86::nasm_reserved_words()) {
      if (std::printf("%.*s\n", static_cast<int>(word.size()), word.data()) < 0) return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  for (int i = 1; i < argc; ++i) {
    if (std::printf("%d %s\n", quorvex::x86::is_nasm_reserved(argv[i]) ? 1 : 0, argv[i]) < 0) return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
