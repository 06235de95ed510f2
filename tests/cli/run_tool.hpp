// Runs the real quorvex executable the way a user does: in a directory of its
// own, with a PATH that may put a stand-in assembler first.
#pragma once

#include <string>
#include <vector>

namespace quorvex::testing {

// A fresh directory under the system's temporary directory, removed at the end.
class temp_dir {
 public:
  temp_dir();
  ~temp_dir();
  temp_dir(const temp_dir&) = delete;
  temp_dir& operator=(const temp_dir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& text) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

struct tool_run {
  int status = -1;  // the exit status (0 to 255), or -1 when the program did not exit
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs program with args in dir. bin_dir, when given, comes first on PATH.
tool_run run_program(const std::string& program, const std::vector<std::string>& args,
                     const std::string& dir, const std::string& bin_dir = "");

// Runs the built quorvex.
tool_run run_quorvex(const std::vector<std::string>& args, const std::string& dir,
                     const std::string& bin_dir = "");

// Runs the built quorvex in dir with TMPDIR dir/tmp (which must exist) and
// PATH as given (empty: the real one).
tool_run run_quorvex_with_tmp(const temp_dir& dir, const std::vector<std::string>& args,
                              const std::string& path = "");

// A nasm in dir/bin that runs script (sh); the PATH that puts it first.
std::string install_nasm_script(const temp_dir& dir, const std::string& script);

// Converts "\tnop\n" followed by text with -f format in a directory of its
// own, and expects the run to end with "FATAL: x.s:" and fatal (the line,
// then the reason), status 255 and no x.asm.
void expect_refused_after_nop(const char* format, const std::string& text, const std::string& fatal);

// Puts the stand-in assembler into dir/bin as nasm and tasm; returns dir/bin.
std::string install_standin(const temp_dir& dir);

// The names in a directory, sorted.
std::vector<std::string> files_in(const std::string& path);

}  // namespace quorvex::testing
