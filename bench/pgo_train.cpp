// The training run of the profile-guided Release build: the conversion pass
// over a generated input and over real compiler output. Built only with
// profile instrumentation; its run leaves the profile behind.
//
//   pgo_train MIB [FILE.s | --seed FILE]...
//
// MIB: the size of the generated input. Its seed is not the benchmark's, so
// the profile learns the kind of code, not the text that is timed. It is
// converted to NASM only, so the default dialect's branches weigh most
// (training it in TASM too took half the gain off the NASM pass); the files
// are converted in both dialects, so TASM's paths are trained as well. The
// -f passes run on every file too, and on the generated input written for
// their object format (-f elf32 refuses the COFF text at its first .section):
// their own sources compile without the profile, but the reading they share
// with the rest (lex/source.cpp) learns their lines. A --seed
// file is a fuzz seed, whose first byte is the fuzzer's mode and not
// assembly.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "generate_input.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/pass/convert_file.hpp"
#include "modern/formats/format_registry.hpp"
#include "translate/convert.hpp"

namespace {

constexpr unsigned long long TRAINING_SEED = 0x7EA1C0DEull;

// The passes a file is trained with: the default mode in a dialect, or a -f format.
enum class pass_mode { nasm, tasm, elf32, win32 };

// One pass over input from where it stands, as the driver converts a file. A
// fatal condition only ends the pass: the lines before it are trained.
void convert_from(std::FILE* input, long start, pass_mode mode, std::FILE* devnull, const char* name) {
  quorvex::tasm_mode = mode == pass_mode::tasm;
  std::fseek(input, start, SEEK_SET);
  try {
    quorvex::source in(input);
    quorvex::sink out(devnull);
    if (mode == pass_mode::elf32 || mode == pass_mode::win32) {
      const auto& format = mode == pass_mode::elf32 ? quorvex::modern::ELF32 : quorvex::modern::WIN32;
      quorvex::modern::convert_file(in, out, format, name);
    } else {
      quorvex::convert_file(in, out);
    }
  } catch (const quorvex::fatal_error&) {
    std::fprintf(stderr, "pgo_train: %s ends in a fatal condition\n", name);
  }
}

void train_on_file(const char* name, bool seed, std::FILE* devnull) {
  std::FILE* input = std::fopen(name, "r");
  if (input == nullptr) throw std::runtime_error(std::string("cannot open ") + name);
  long start = seed ? 1 : 0;
  for (pass_mode mode : {pass_mode::nasm, pass_mode::tasm, pass_mode::elf32, pass_mode::win32}) {
    convert_from(input, start, mode, devnull, name);
  }
  std::fclose(input);
}

// The generated input of about bytes, written for one object format, through the passes that read it.
void train_on_generated(std::size_t bytes, quorvex::bench::input_flavour flavour, std::initializer_list<pass_mode> modes,
                        std::FILE* devnull) {
  std::FILE* generated = std::tmpfile();
  if (generated == nullptr) throw std::runtime_error("cannot make a temporary file");
  quorvex::bench::generate_input(generated, bytes, TRAINING_SEED, flavour);
  for (pass_mode mode : modes) convert_from(generated, 0, mode, devnull, "the generated input");
  std::fclose(generated);
}

int run(int argc, char** argv) {
  if (argc < 2) throw std::runtime_error("usage: pgo_train MIB [FILE.s | --seed FILE]...");
  std::FILE* devnull = std::fopen("/dev/null", "w");
  if (devnull == nullptr) throw std::runtime_error("cannot open /dev/null");
  quorvex::msg_stream = devnull;
  quorvex::console_stream = devnull;

  std::size_t bytes = std::strtoul(argv[1], nullptr, 10) * 1024 * 1024;
  train_on_generated(bytes, quorvex::bench::input_flavour::coff, {pass_mode::nasm, pass_mode::win32}, devnull);
  train_on_generated(bytes, quorvex::bench::input_flavour::elf, {pass_mode::elf32}, devnull);

  for (int i = 2; i < argc; ++i) {
    bool seed = std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc;
    train_on_file(seed ? argv[++i] : argv[i], seed, devnull);
  }
  std::fclose(devnull);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pgo_train: %s\n", error.what());
    return 1;
  }
}
