// A stand-in assembler for the tests, put first on PATH as nasm and tasm.
// Run number N (counted in standin.runs, where each run appends its command
// line) keeps a copy of the file it was given as standin.N.asm and prints
// standin.N.lst, else standin.lst, else nothing: the listing the test scripted.
// Like an assembler it exits with 1 when it printed messages.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int run_number() {
  std::ifstream runs("standin.runs");
  int count = 0;
  for (std::string line; std::getline(runs, line);) ++count;
  return count + 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command_line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) command_line += ' ';
    command_line += argv[i];
  }
  const std::string number = std::to_string(run_number());
  std::ofstream("standin.runs", std::ios::app) << command_line << '\n';
  if (argc > 1) std::ofstream("standin." + number + ".asm", std::ios::binary) << read_file(argv[argc - 1]);

  std::ifstream scripted("standin." + number + ".lst", std::ios::binary);
  std::string listing = scripted ? read_file("standin." + number + ".lst") : read_file("standin.lst");
  std::cout << listing;
  return listing.empty() ? 0 : 1;
}
