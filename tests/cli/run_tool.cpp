/*
 * Starts programs in throwaway directories and hands back what they printed and how they ended.
 * Each run goes through run_program, which spawns the child with its output sent to two files,
 * waits for it, then reads and removes them. The quorvex runners only build its arguments, and the
 * install helpers put an assembler in dir/bin and return what a runner needs to find it. A
 * temp_dir must outlive the runs made in it, since its destructor deletes the tree.
 */
#include "cli/run_tool.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

extern char** environ;

namespace quorvex::testing {

temp_dir::temp_dir() {
  // mkdtemp overwrites the X's in place, so the pattern must be a writable string and holds the
  // real name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvex-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

temp_dir::~temp_dir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void temp_dir::write(const std::string& name, const std::string& text) const {
  std::ofstream(file(name), std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a caller that must tell missing from
// empty asks exists().
std::string temp_dir::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool temp_dir::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

tool_run run_program(const std::string& program, const std::vector<std::string>& args,
                     const std::string& dir, const std::string& bin_dir) {
  std::string out_path = dir + "/.stdout";
  std::string err_path = dir + "/.stderr";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in the order added: the output files are opened before the directory changes,
  // so a relative dir still resolves from the caller's directory.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());

  std::vector<std::string> env_text;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string item = *entry;
    // With bin_dir /t/bin, PATH=/usr/bin becomes PATH=/t/bin:/usr/bin; an environment without PATH
    // gets none.
    if (!bin_dir.empty() && item.rfind("PATH=", 0) == 0) item = "PATH=" + bin_dir + ":" + item.substr(5);
    env_text.push_back(item);
  }
  // Pointers are taken only once env_text is complete, because its growth could move the strings.
  std::vector<char*> env;
  for (auto& item : env_text) env.push_back(item.data());
  env.push_back(nullptr);

  std::vector<std::string> argv_text{program};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& item : argv_text) argv.push_back(item.data());
  argv.push_back(nullptr);

  pid_t pid;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);

  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  tool_run run;
  // A child ended by a signal keeps the default status of -1.
  if (WIFEXITED(wait_status)) run.status = WEXITSTATUS(wait_status);
  run.out = slurp(out_path);
  run.err = slurp(err_path);
  std::filesystem::remove(out_path);
  std::filesystem::remove(err_path);
  return run;
}

tool_run run_quorvex(const std::vector<std::string>& args, const std::string& dir, const std::string& bin_dir) {
  return run_program(QUORVEX_EXE, args, dir, bin_dir);
}

tool_run run_quorvex_with_tmp(const temp_dir& dir, const std::vector<std::string>& args, const std::string& path) {
  // env sets the variables for this child alone; a given PATH replaces the whole value, where
  // bin_dir would only be put in front.
  std::vector<std::string> env_args{"TMPDIR=" + dir.file("tmp")};
  if (!path.empty()) env_args.push_back("PATH=" + path);
  env_args.push_back(QUORVEX_EXE);
  env_args.insert(env_args.end(), args.begin(), args.end());
  return run_program("/usr/bin/env", env_args, dir.path());
}

std::string install_nasm_script(const temp_dir& dir, const std::string& script) {
  std::filesystem::create_directories(dir.file("bin"));
  dir.write("bin/nasm", "#!/bin/sh\n" + script);
  chmod(dir.file("bin/nasm").c_str(), 0755);
  const char* path = std::getenv("PATH");
  return dir.file("bin") + ":" + (path != nullptr ? path : "/usr/bin:/bin");
}

void expect_refused_after_nop(const char* format, const std::string& text, const std::string& fatal) {
  temp_dir dir;
  std::string input = "\tnop\n" + text;
  dir.write("x.s", input);
  tool_run run = run_quorvex({"-f", format, "x.s"}, dir.path());
  EXPECT_EQ(run.status, 255) << format << ": " << input << run.err;
  EXPECT_NE(run.err.find("FATAL: x.s:" + fatal), std::string::npos) << format << ": " << input << run.err;
  EXPECT_FALSE(dir.exists("x.asm")) << input;
}

std::string install_standin(const temp_dir& dir) {
  std::string bin = dir.file("bin");
  std::filesystem::create_directories(bin);
  for (const char* name : {"nasm", "tasm"}) {
    std::filesystem::copy_file(STANDIN_ASM_EXE, bin + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  return bin;
}

std::vector<std::string> files_in(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order; sorting lets callers compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quorvex::testing
