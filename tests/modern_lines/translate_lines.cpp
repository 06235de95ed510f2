// Reads AT&T instruction lines and writes a NASM unit (for the format named
// by the third argument, elf32 without one) that holds the
// translation of each after the label qvx_line_N (N from 0), with an extern for
// every name used and not defined. A line may hold several statements split by
// ';', and labels ("name:") among them. A line the translation refuses becomes
// the comment "; refused N: reason" in its place.
#include <fstream>
#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "modern/formats/format_registry.hpp"
#include "modern/instruction/instruction_text.hpp"
#include "modern/text/names.hpp"

namespace {

class line_context final : public quorvex::modern::statement_context {
 public:
  explicit line_context(const quorvex::modern::object_format& format) : format_(format) {}
  void note_use(std::string_view gas_name) override {
    std::string name(gas_name);
    if (seen_.insert(name).second) used_.push_back(std::move(name));
  }
  const quorvex::modern::object_format& format() const override { return format_; }
  std::string equated_name(std::string_view nasm_expression) override {
    std::string name = "??equ" + std::to_string(equ_lines_.size() + 1);
    equ_lines_.push_back(name + " equ " + std::string(nasm_expression));
    return name;
  }
  const std::vector<std::string>& equ_lines() const { return equ_lines_; }
  void define(std::string_view gas_name) { defined_.emplace(gas_name); }
  bool defined(const std::string& name) const { return defined_.count(name) != 0; }
  const std::vector<std::string>& used() const { return used_; }

 private:
  const quorvex::modern::object_format& format_;
  std::unordered_set<std::string> seen_;
  std::unordered_set<std::string> defined_;
  std::vector<std::string> used_;
  std::vector<std::string> equ_lines_;
};

}  // namespace

int main(int argc, char** argv) {
  const quorvex::modern::object_format* format = argc == 4 ? quorvex::modern::format_named(argv[3]) : nullptr;
  if (argc == 3) format = &quorvex::modern::ELF32;
  if (format == nullptr) {
    std::cerr << "usage: translate_lines LINES OUTPUT.asm [FORMAT]\n";
    return 1;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  line_context ctx(*format);
  std::string body;
  std::string line;
  for (long n = 0; std::getline(in, line); ++n) {
    body += "qvx_line_" + std::to_string(n) + ":\n";
    quorvex::modern::nasm_text text;
    try {
      std::string_view rest = line;
      while (!rest.empty()) {
        std::size_t end = rest.find(';');
        std::string_view statement = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        while (!statement.empty() && statement.front() == ' ') statement.remove_prefix(1);
        while (!statement.empty() && statement.back() == ' ') statement.remove_suffix(1);
        if (statement.empty()) continue;
        if (statement.back() == ':') {
          statement.remove_suffix(1);
          ctx.define(statement);
          quorvex::modern::append_nasm_name(statement, text);
          text += ":\n";
          continue;
        }
        text += '\t';
        quorvex::modern::written_instruction written;
        quorvex::modern::append_instruction(statement, ctx, text, written);
        text += '\n';
      }
      body += text.view();
    } catch (const quorvex::modern::statement_error& error) {
      body += "; refused " + std::to_string(n) + ": " + error.reason + '\n';
    }
  }
  std::ofstream out(argv[2]);
  out << "section .text\n";
  for (const std::string& name : ctx.used()) {
    if (!ctx.defined(name)) out << "extern " << quorvex::modern::nasm_name(name) << '\n';
  }
  for (const std::string& equ : ctx.equ_lines()) out << equ << '\n';
  out << body << "qvx_line_end:\n";
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
