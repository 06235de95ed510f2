// quorvex: converts one AT&T-syntax .s file into NASM (or, with -t, TASM) syntax.
#include <getopt.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "base/removal_on_signal.hpp"
#include "base/settings.hpp"
#include "base/standard_fds.hpp"
#include "driver/classic_run.hpp"
#include "driver/file_names.hpp"
#include "driver/format_choice.hpp"
#include "driver/messages.hpp"
#include "driver/modern_run.hpp"

namespace quorvex {
namespace {

// Leading blanks and a sign, then digits and nothing else; clamped to int.
// False for anything else, which the usage text answers.
bool parse_level(const char* text, int& level) {
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text, &end, 10);
  // strtol takes nothing from a text without digits.
  if (end == text || *end != '\0') return false;
  level = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
  return true;
}

// What a command line asks for.
enum class request { convert, usage, help, version };

constexpr option LONG_OPTIONS[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'v'},
    {nullptr, 0, nullptr, 0},
};

// What the -f modes take besides the format: the object to keep (-o) and
// the directories .include and .incbin look in (-I).
struct modern_options {
  std::string object_name;
  std::vector<std::string> include_directories;
};

// Reads the options into the settings and the format (null: the default
// mode), and the input name's index.
request read_options(int argc, char** argv, const modern::object_format*& format, modern_options& modern,
                     int& input_index) {
  opterr = 0;
  int option;
  // "+": stop at the first argument that is not an option, as POSIX getopt does.
  while ((option = getopt_long(argc, argv, "+d:rtf:o:I:", LONG_OPTIONS, nullptr)) != -1) {
    switch (option) {
      case 'h':
        return request::help;
      case 'v':
        return request::version;
      case 'r':
        msg_stream = stdout;
        break;
      case 't':
        tasm_mode = 1;
        break;
      case 'd':
        if (!parse_level(optarg, debug_level)) return request::usage;
        break;
      case 'f':
        format = find_format(optarg);
        if (format == nullptr) return request::usage;
        break;
      case 'o':
        modern.object_name = optarg;
        if (modern.object_name.empty()) return request::usage;
        break;
      case 'I':
        if (*optarg == '\0') return request::usage;
        modern.include_directories.emplace_back(optarg);
        break;
      default:
        return request::usage;
    }
  }
  // The formats are NASM's own; TASM has none of them.
  if (format != nullptr && tasm_mode != 0) return request::usage;
  // Only the -f modes assemble what they write and read .include.
  if (format == nullptr && (!modern.object_name.empty() || !modern.include_directories.empty())) return request::usage;
  if (optind >= argc) return request::usage;
  // An option after the file name would be lost: say so rather than run without it.
  for (int later = optind + 1; later < argc; ++later) {
    if (argv[later][0] == '-' && argv[later][1] != '\0') return request::usage;
  }
  input_index = optind;
  return request::convert;
}

std::string output_name_for(const char* input_name) {
  std::string name(std::strlen(input_name) + 4, '\0');
  copy_stem(name.data(), input_name);
  name.resize(std::strlen(name.c_str()));
  return name + "asm";
}

int run(int argc, char** argv) {
  std::fputs(BANNER, stderr);
  const modern::object_format* format = nullptr;
  modern_options modern;
  int input_index = 0;
  switch (read_options(argc, argv, format, modern, input_index)) {
    case request::help:
      usage();
      return 0;
    case request::version:
      print_version();
      return 0;
    case request::usage:
      usage();
      return 1;
    case request::convert:
      break;
  }
  const char* input_name = argv[input_index];
  if (std::strcmp(file_extension(input_name), "s") != 0) {
    std::fputs("FATAL: input is not .s", msg_stream);
    return -1;
  }
  std::string output_name = output_name_for(input_name);
  if (format != nullptr) {
    return run_modern(*format, input_name, output_name, modern.object_name, modern.include_directories);
  }
  return run_classic(input_name, output_name);
}

}  // namespace
}  // namespace quorvex

int main(int argc, char** argv) {
  quorvex::open_standard_fds();
  quorvex::take_over_signals();
  try {
    int status = quorvex::run(argc, argv);
    // The last messages are still in the buffer: a run is not done until they are out.
    quorvex::check_standard_output();
    return status;
  } catch (const quorvex::fatal_error& fatal) {
    quorvex::print_fatal(fatal);
    return fatal.status;
  } catch (const quorvex::open_error& failure) {
    quorvex::print_open_error(failure);
    return -1;
  }
}
