// Prints quorvex's length bound of each instruction statement on standard
// input, one statement a line, as "LEAST MOST", or "-" for one it refuses
// alone (a numeric label reference has no file around it). The format is
// the one argument (elf32, win32). For lengths.py.
#include <cstdio>
#include <iostream>
#include <string>

#include "modern/formats/format_registry.hpp"
#include "modern/instruction/instruction_text.hpp"
#include "modern/text/nasm_text.hpp"
#include "support/recording_context.hpp"

int main(int argc, char** argv) {
  using namespace quorvex;
  const modern::object_format* format = nullptr;
  for (const modern::object_format* each : modern::ALL_FORMATS) {
    if (argc == 2 && each->name == argv[1]) format = each;
  }
  if (format == nullptr) {
    std::fputs("usage: print_lengths FORMAT < STATEMENTS\n", stderr);
    return 1;
  }
  std::string statement;
  while (std::getline(std::cin, statement)) {
    testing::recording_context ctx(*format);
    modern::nasm_text out;
    modern::written_instruction written;
    try {
      modern::append_instruction(statement, ctx, out, written);
      std::printf("%d %d\n", written.length.least, written.length.most);
    } catch (const modern::statement_error&) {
      std::puts("-");
    }
  }
  return 0;
}
