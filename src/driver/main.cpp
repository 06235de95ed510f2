// quorvex: converts one AT&T-syntax .s file into NASM (or, with -t, TASM) syntax.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/fatal.hpp"
#include "base/file_handle.hpp"
#include "driver/file_names.hpp"
#include "driver/messages.hpp"
#include "driver/pass_loop.hpp"
#include "base/settings.hpp"
#include "driver/work_lock.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "translate/convert.hpp"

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

// Reads the options into the settings; the input name's index, or 0 after a bad command line.
int read_options(int argc, char** argv) {
  opterr = 0;
  int option;
  // "+": stop at the first argument that is not an option, as POSIX getopt does.
  while ((option = getopt(argc, argv, "+d:rt")) != -1) {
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
      default:
        return 0;
    }
  }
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
  int input_index = read_options(argc, argv);
  if (input_index == 0) {
    usage();
    return 1;
  }
  const char* input_name = argv[input_index];
  if (std::strcmp(file_extension(input_name), "s") != 0) {
    std::fputs("FATAL: input is not .s", msg_stream);
    return -1;
  }
  file_handle input(open_or_throw(input_name, "r"));
  std::string output_name = output_name_for(input_name);

  work_lock lock(WORK_FILE);
  file_handle output(open_or_throw(output_name.c_str(), "w"));
  {
    file_handle work(open_or_throw(WORK_FILE, "w"));
    std::fprintf(msg_stream, "%s => %s ... \n", input_name, output_name.c_str());
    source in(input.get());
    sink out(work.get());
    convert_file(in, out);
  }
  run_extern_passes(output, output_name.c_str());

  output.reset();
  input.reset();
  debug_msg(1, "Cleaning up\n");
  std::fputs("All done!\n", msg_stream);
  return 0;
}

}  // namespace
}  // namespace quorvex

int main(int argc, char** argv) {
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
