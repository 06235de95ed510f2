// Speed of the converter on a large compiler-style input, in one run:
//   - the conversion pass alone (file in, /dev/null out);
//   - on the same text written for ELF (or on the given input), the modern
//     pass (-f elf32) and the default pass, and the one's time against the
//     other's; on the generated text, the win32 pass against the default pass
//     (each pair timed in turn, run by run);
//   - the ceiling: the same bytes through the same input and output streams,
//     untranslated;
//   - the whole quorvex executable in both modes, with a stand-in assembler
//     that leaves an empty listing, and its peak memory against a run on a
//     small input.
//
//   bench_convert [--mib N] [--repeat N] [--keep DIR] [--input FILE.s]
//   bench_convert --generate FILE MIB                 only write the input
//   bench_convert --generate-elf FILE MIB             only write the input, for ELF
//   bench_convert --pass-only FILE [--repeat N]       only time the pass, in seconds
//   bench_convert --format-pass-only NAME FILE [--repeat N]  only time the pass of the format NAME
//   bench_convert --modern-pass-only FILE [--repeat N] the same for elf32
//   bench_convert --win32-pass-only FILE [--repeat N]  the same for win32
//   bench_convert --copy-only FILE [--repeat N]       only time the plain copy
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "generate_input.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/pass/convert_file.hpp"
#include "modern/formats/format_registry.hpp"
#include "translate/convert.hpp"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr double MIB = 1024.0 * 1024.0;

struct options {
  std::size_t mib = 64;
  int repeat = 5;
  std::string keep_dir;
  std::string input;      // an existing input instead of a generated one
  std::string pass_only;  // time only the pass over this file
  std::string format_pass_only;  // time only this format's pass over format_pass_input
  std::string format_pass_input;
  std::string copy_only;  // time only the plain copy of this file
};

std::FILE* open_checked(const std::string& name, const char* mode) {
  std::FILE* file = std::fopen(name.c_str(), mode);
  if (file == nullptr) throw std::runtime_error("cannot open " + name);
  return file;
}

using quorvex::bench::input_flavour;

std::size_t write_input(const std::string& name, std::size_t mib, input_flavour flavour = input_flavour::coff) {
  std::FILE* file = open_checked(name, "w");
  std::size_t size =
      quorvex::bench::generate_input(file, mib * 1024 * 1024, quorvex::bench::BENCHMARK_SEED, flavour);
  std::fclose(file);
  return size;
}

// The best of repeat runs of body, in seconds.
double best_seconds(int repeat, const std::function<void()>& body) {
  double best = 1e30;
  for (int i = 0; i < repeat; ++i) {
    auto start = clock_type::now();
    body();
    best = std::min(best, std::chrono::duration<double>(clock_type::now() - start).count());
  }
  return best;
}

// The best of repeat runs each of two bodies, run in turn: the two passes that
// are compared see the machine alike, also while its other work comes and goes.
std::pair<double, double> best_seconds_in_turn(int repeat, const std::function<void()>& first,
                                               const std::function<void()>& second) {
  std::pair<double, double> best{1e30, 1e30};
  for (int i = 0; i < repeat; ++i) {
    best.first = std::min(best.first, best_seconds(1, first));
    best.second = std::min(best.second, best_seconds(1, second));
  }
  return best;
}

void convert_pass(const std::string& input_name, std::FILE* devnull) {
  std::FILE* input = open_checked(input_name, "r");
  {
    quorvex::source in(input);
    quorvex::sink out(devnull);
    quorvex::convert_file(in, out);
  }
  std::fclose(input);
}

// The registry's format of that name.
const quorvex::modern::object_format& format_named(std::string_view name) {
  const quorvex::modern::object_format* format = quorvex::modern::format_named(name);
  if (format == nullptr) throw std::runtime_error("no format named " + std::string(name));
  return *format;
}

void modern_pass(const std::string& input_name, std::FILE* devnull,
                 const quorvex::modern::object_format& format = format_named("elf32")) {
  std::FILE* input = open_checked(input_name, "r");
  try {
    quorvex::source in(input);
    quorvex::sink out(devnull);
    quorvex::modern::convert_file(in, out, format, input_name);
  } catch (const quorvex::fatal_error& fatal) {
    std::fclose(input);
    throw std::runtime_error("the " + std::string(format.name) + " pass ended: " + fatal.message);
  }
  std::fclose(input);
}

void plain_copy(const std::string& input_name, std::FILE* devnull) {
  std::FILE* input = open_checked(input_name, "r");
  {
    quorvex::source in(input);
    quorvex::sink out(devnull);
    for (int c = in.get(); c != quorvex::END_OF_INPUT; c = in.get()) out.put(static_cast<char>(c));
  }
  std::fclose(input);
}

struct process_result {
  double seconds = 0;
  long max_rss_kib = 0;
  int status = -1;
};

// The options before the input name: the default mode, or -f elf32.
using mode_args = std::vector<const char*>;
const mode_args DEFAULT_MODE = {};
const mode_args ELF32_MODE = {"-f", "elf32"};

// Runs quorvex on input_name in dir, with bin_dir first on PATH; output dropped.
process_result run_quorvex(const std::string& dir, const std::string& bin_dir, const mode_args& mode,
                           const std::string& input_name) {
  std::vector<const char*> argv = {"quorvex"};
  argv.insert(argv.end(), mode.begin(), mode.end());
  argv.push_back(input_name.c_str());
  argv.push_back(nullptr);
  std::string path = bin_dir + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  std::fflush(nullptr);  // the child must not write our buffered report again
  auto start = clock_type::now();
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    std::FILE* null_out = std::freopen("/dev/null", "w", stdout);
    std::FILE* null_err = std::freopen("/dev/null", "w", stderr);
    if (null_out == nullptr || null_err == nullptr) _exit(127);
    setenv("PATH", path.c_str(), 1);
    execv(QUORVEX_EXE, const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) throw std::runtime_error("wait4 failed");
  process_result result;
  result.seconds = std::chrono::duration<double>(clock_type::now() - start).count();
  result.max_rss_kib = usage.ru_maxrss;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A nasm that does nothing: the shell's "> qvxtmpfl.lst" leaves an empty
// listing, and the elf32 check finds nothing to report.
std::string make_standin_assembler(const std::string& dir) {
  std::string bin_dir = dir + "/bin";
  fs::create_directories(bin_dir);
  std::string nasm = bin_dir + "/nasm";
  std::ofstream(nasm) << "#!/bin/sh\nexit 0\n";
  fs::permissions(nasm, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  return bin_dir;
}

process_result best_run(int repeat, const std::string& dir, const std::string& bin_dir, const mode_args& mode,
                        const std::string& input) {
  process_result best;
  best.seconds = 1e30;
  for (int i = 0; i < repeat; ++i) {
    process_result run = run_quorvex(dir, bin_dir, mode, input);
    if (run.status != 0) throw std::runtime_error("quorvex exited with status " + std::to_string(run.status));
    best.max_rss_kib = std::max(best.max_rss_kib, run.max_rss_kib);
    best.seconds = std::min(best.seconds, run.seconds);
    best.status = run.status;
  }
  return best;
}

options read_options(int argc, char** argv) {
  options result;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool has_value = i + 1 < argc;
    if (arg == "--mib" && has_value) {
      result.mib = std::strtoul(argv[++i], nullptr, 10);
    } else if (arg == "--repeat" && has_value) {
      result.repeat = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--keep" && has_value) {
      result.keep_dir = argv[++i];
    } else if (arg == "--input" && has_value) {
      result.input = fs::absolute(argv[++i]).string();
    } else if (arg == "--pass-only" && has_value) {
      result.pass_only = argv[++i];
    } else if (arg == "--format-pass-only" && i + 2 < argc) {
      result.format_pass_only = argv[++i];
      result.format_pass_input = argv[++i];
    } else if (arg == "--modern-pass-only" && has_value) {
      result.format_pass_only = "elf32";
      result.format_pass_input = argv[++i];
    } else if (arg == "--win32-pass-only" && has_value) {
      result.format_pass_only = "win32";
      result.format_pass_input = argv[++i];
    } else if (arg == "--copy-only" && has_value) {
      result.copy_only = argv[++i];
    } else {
      throw std::runtime_error(
          "usage: bench_convert [--mib N] [--repeat N] [--keep DIR] [--input FILE.s]"
          " | --generate FILE MIB | --pass-only FILE | --format-pass-only NAME FILE | --modern-pass-only FILE"
          " | --win32-pass-only FILE"
          " | --copy-only FILE");
    }
  }
  return result;
}

int run(int argc, char** argv) {
  bool generate = argc == 4 && std::strcmp(argv[1], "--generate") == 0;
  bool generate_elf = argc == 4 && std::strcmp(argv[1], "--generate-elf") == 0;
  if (generate || generate_elf) {
    std::size_t size = write_input(argv[2], std::strtoul(argv[3], nullptr, 10),
                                   generate_elf ? input_flavour::elf : input_flavour::coff);
    std::printf("%s: %zu bytes\n", argv[2], size);
    return 0;
  }
  options opts = read_options(argc, argv);

  std::FILE* devnull = open_checked("/dev/null", "w");
  quorvex::msg_stream = devnull;
  quorvex::console_stream = devnull;
  if (!opts.pass_only.empty()) {
    std::printf("%.4f\n", best_seconds(opts.repeat, [&] { convert_pass(opts.pass_only, devnull); }));
    return 0;
  }
  if (!opts.format_pass_only.empty()) {
    const quorvex::modern::object_format& format = format_named(opts.format_pass_only);
    std::printf("%.4f\n", best_seconds(opts.repeat, [&] { modern_pass(opts.format_pass_input, devnull, format); }));
    return 0;
  }
  if (!opts.copy_only.empty()) {
    std::printf("%.4f\n", best_seconds(opts.repeat, [&] { plain_copy(opts.copy_only, devnull); }));
    return 0;
  }

  std::string dir = opts.keep_dir;
  if (dir.empty()) {
    std::string pattern = (fs::temp_directory_path() / "quorvex-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
  }
  fs::create_directories(dir);
  // bench.s for the default mode; bench-elf.s, the same text written for ELF,
  // for both. A given input is both.
  std::string large = dir + "/bench.s";
  std::string large_elf = dir + "/bench-elf.s";
  std::string small = dir + "/small.s";
  std::string small_elf = dir + "/small-elf.s";
  std::size_t size = 0;
  std::size_t elf_size = 0;
  if (opts.input.empty()) {
    size = write_input(large, opts.mib);
    elf_size = write_input(large_elf, opts.mib, input_flavour::elf);
  } else {
    fs::copy_file(opts.input, large, fs::copy_options::overwrite_existing);
    fs::copy_file(opts.input, large_elf, fs::copy_options::overwrite_existing);
    size = elf_size = fs::file_size(large);
  }
  std::size_t small_size = write_input(small, 1);
  write_input(small_elf, 1, input_flavour::elf);
  double mib = static_cast<double>(size) / MIB;
  double elf_mib = static_cast<double>(elf_size) / MIB;
  std::printf("input: %s, %zu bytes (%.1f MiB); best of %d runs each\n", large.c_str(), size, mib, opts.repeat);

  double pass = best_seconds(opts.repeat, [&] { convert_pass(large, devnull); });
  double copy = best_seconds(opts.repeat, [&] { plain_copy(large, devnull); });
  std::printf("conversion pass:   %8.3f s  %8.1f MiB/s\n", pass, mib / pass);
  std::printf("plain copy:        %8.3f s  %8.1f MiB/s  (ceiling)\n", copy, mib / copy);
  std::printf("pass / ceiling:    %8.2f    (target at least 0.33)\n", copy / pass);

  std::string bin_dir = make_standin_assembler(dir);
  double small_mib = static_cast<double>(small_size) / MIB;
  process_result whole = best_run(opts.repeat, dir, bin_dir, DEFAULT_MODE, "bench.s");
  process_result whole_small = best_run(opts.repeat, dir, bin_dir, DEFAULT_MODE, "small.s");
  std::printf("whole run:         %8.3f s  %8.1f MiB/s\n", whole.seconds, mib / whole.seconds);
  std::printf("peak memory:       %8ld KiB on %.1f MiB, %ld KiB on %.1f MiB: %+ld KiB (target within 1024)\n",
              whole.max_rss_kib, mib, whole_small.max_rss_kib, small_mib, whole.max_rss_kib - whole_small.max_rss_kib);
  process_result elf_whole = best_run(opts.repeat, dir, bin_dir, ELF32_MODE, "bench-elf.s");
  process_result elf_small = best_run(opts.repeat, dir, bin_dir, ELF32_MODE, "small-elf.s");
  std::printf("whole -f elf32:    %8.3f s  %8.1f MiB/s\n", elf_whole.seconds, elf_mib / elf_whole.seconds);
  // The mode holds each distinct name once, and the generated text's names grow with it.
  std::printf("peak -f elf32:     %8ld KiB on %.1f MiB, %ld KiB on 1 MiB: %+ld KiB (its names grow too)\n",
              elf_whole.max_rss_kib, elf_mib, elf_small.max_rss_kib, elf_whole.max_rss_kib - elf_small.max_rss_kib);

  // Timed after the whole runs: the elf32 pass's names stay in this process's
  // memory, and a child started after it would count them in its peak.
  auto [default_on_elf, modern] = best_seconds_in_turn(
      opts.repeat, [&] { convert_pass(large_elf, devnull); }, [&] { modern_pass(large_elf, devnull); });
  std::printf("on %s (%.1f MiB):\n", fs::path(large_elf).filename().c_str(), elf_mib);
  std::printf("  default pass:    %8.3f s  %8.1f MiB/s\n", default_on_elf, elf_mib / default_on_elf);
  std::printf("  elf32 pass:      %8.3f s  %8.1f MiB/s  (%.2f times the default pass's time; target at most 1.5)\n",
              modern, elf_mib / modern, modern / default_on_elf);
  // The generated text of the default mode is what mingw's tools write: the
  // win32 pass reads it as it stands.
  if (opts.input.empty()) {
    auto [default_on_coff, win32] = best_seconds_in_turn(
        opts.repeat, [&] { convert_pass(large, devnull); },
        [&] { modern_pass(large, devnull, format_named("win32")); });
    std::printf("on %s (%.1f MiB):\n", fs::path(large).filename().c_str(), mib);
    std::printf("  default pass:    %8.3f s  %8.1f MiB/s\n", default_on_coff, mib / default_on_coff);
    std::printf("  win32 pass:      %8.3f s  %8.1f MiB/s  (%.2f times the default pass's time; target at most 1.5)\n",
                win32, mib / win32, win32 / default_on_coff);
  }

  std::fclose(devnull);
  if (opts.keep_dir.empty()) fs::remove_all(dir);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_convert: %s\n", error.what());
    return 1;
  }
}
