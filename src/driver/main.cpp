// quorvex: converts one AT&T-syntax .s file into NASM (or, with -t, TASM) syntax.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "base/standard_fds.hpp"
#include "driver/classic_run.hpp"
#include "driver/file_names.hpp"
#include "driver/formats.hpp"
#include "driver/messages.hpp"
#include "driver/modern_run.hpp"

namespace quorvex {
namespace {

// Leading blanks and a sign, then digits; anything else gives 0. Clamped to int.
int parse_level(const char* text) {
  errno = 0;
  long value = std::strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Reads the options into the settings and the format (null: the default mode);
// the input name's index, or 0 after a bad command line.
int read_options(int argc, char** argv, const modern::object_format*& format) {
  opterr = 0;
  int option;
  // "+": stop at the first argument that is not an option, as POSIX getopt does.
  while ((option = getopt(argc, argv, "+d:rtf:")) != -1) {
    switch (option) {
      case 'r':
        msg_stream = stdout;
        break;
      case 't':
        tasm_mode = 1;
        break;
      case 'd':
        debug_level = parse_level(optarg);
        break;
      case 'f':
        format = find_format(optarg);
        if (format == nullptr) return 0;
        break;
      default:
        return 0;
    }
  }
  // The formats are NASM's own; TASM has none of them.
  if (format != nullptr && tasm_mode != 0) return 0;
  return optind < argc ? optind : 0;
}

std::string output_name_for(const char* input_name) {
  std::string name(std::strlen(input_name) + 4, '\0');
  copy_stem(name.data(), input_name);
  name.resize(std::strlen(name.c_str()));
  return name + "asm";
}

int run(int argc, char** argv) {
  std::fputs(BANNER, stderr);
  if (argc <= 1) {
    usage();
    return 1;
  }
  const modern::object_format* format = nullptr;
  int input_index = read_options(argc, argv, format);
  if (input_index == 0) {
    usage();
    return 1;
  }
  const char* input_name = argv[input_index];
  if (std::strcmp(file_extension(input_name), "s") != 0) {
    std::fputs("FATAL: input is not .s", msg_stream);
    return -1;
  }
  std::string output_name = output_name_for(input_name);
  if (format != nullptr) return run_modern(*format, input_name, output_name);
  return run_classic(input_name, output_name);
}

}  // namespace
}  // namespace quorvex

int main(int argc, char** argv) {
  quorvex::open_standard_fds();
  try {
    return quorvex::run(argc, argv);
  } catch (const quorvex::fatal_error& fatal) {
    quorvex::print_fatal(fatal);
    return fatal.status;
  } catch (const quorvex::open_error& failure) {
    quorvex::print_open_error(failure);
    return -1;
  }
}
