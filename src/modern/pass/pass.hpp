// The modern modes' pass over one file: statements in, NASM lines out, and
// what it learns about symbols and sections on the way.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/pass/convert_file.hpp"
#include "modern/instruction/instruction_cache.hpp"
#include "modern/core/directive_context.hpp"
#include "modern/core/object_format.hpp"
#include "modern/core/statement_context.hpp"
#include "modern/text/statement_reader.hpp"
#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

class pass final : public statement_context, public directive_context {
 public:
  pass(sink& text, const object_format& format, std::string_view input_name);

  void note_use(std::string_view gas_name) override;
  const object_format& format() const override { return format_; }
  long numeric_label_instance(long number, bool forward) override;
  std::string equated_name(std::string_view nasm_expression) override;

  // Converts every line of the input, then gives the declarations and the summary.
  conversion_result run(source& in);

  // What the directive handlers ask of the pass (directive_context).
  void warn_at(long line, std::string_view what) const override;
  void append_value(std::string_view gas_expression, nasm_text& text) override;
  std::int64_t absolute_value(std::string_view gas_expression, std::string_view what) override;
  std::string generated_label() override;
  void allocate_local_common(std::string_view gas_name, std::int64_t size, std::int64_t alignment) override;
  std::string padding_label() override;

 private:
  void convert_statement(std::string_view statement);
  void convert_directive(std::string_view name, std::string_view arguments);
  // For each character after a directive's '.' (0 for a name without one, 256
  // past the last), the first of the family's directive rows whose name has
  // that character there or a later one.
  using directive_index = std::array<std::uint16_t, 257>;
  static directive_index index_directives(std::span<const directive_row> rows);
  // The format's row for a directive name (a prefix row for the names it stands for), or null.
  const directive_row* find_directive(std::string_view name) const;
  // Takes the numeric local label ("12:") a statement starts with, and gives
  // the rest. Out of line, so that statements that start with a name pay
  // nothing for it.
  [[gnu::noinline]] std::string_view take_numeric_label(std::string_view statement);
  // Defines a label here, in the current section.
  void define_label(std::string_view gas_name);
  // Defines the next instance of the numeric local label number here.
  void define_numeric_label(long number);
  // The pass's own jobs at the end of the input, before the family's, in order.
  using finish_job = void (pass::*)();
  static const std::array<finish_job, 2> FINISH_JOBS;
  void finish_input();
  // gas's end-of-file error for a "Nf" that no later "N:" met.
  void refuse_waiting_forward_reference();
  // Lets what comes next share the line of the label just written.
  void join_label_line();
  void finish_line(long line);
  void write_line_mark(long line, int step);
  void write_local_commons();
  // The instruction just written ends "NAME wrt ..plt": notes where it branches from.
  void note_plt_branch();

  struct local_common {
    std::string nasm_name;
    std::int64_t size;
    std::int64_t alignment;
  };

  sink& text_;
  directive_index directive_starts_;
  std::string_view input_name_;
  std::string line_mark_name_;  // input_name_ as NASM's %line reads it back
  std::size_t label_line_end_ = std::string::npos;  // where out_ ended after the last label
  // The line ends in out_, as labels and instructions write them; while none
  // but they wrote, finish_line need not search the text it has just stored
  // (a wide read of many small stores waits until they are all done).
  int out_line_ends_ = 0;
  bool out_line_ends_counted_ = true;
  std::string_view last_used_;  // the name noted last, for the branch target of an instruction
  // The PLT branches to names no label had defined yet: name and section, once each.
  std::set<std::pair<std::string, std::size_t>> waiting_plt_branches_;
  long nasm_next_line_ = 1;  // the input line NASM takes the next text line for; -1: none (a %line is due)
  bool counting_references_ = true;  // false while a symbol or section directive names symbols
  const statement_reader* reader_ = nullptr;  // the input's, while run reads it
  std::array<long, MAX_DROPPED_KINDS> dropped_counts_{};
  long generated_labels_ = 0;
  long padding_labels_ = 0;
  // Each numeric local label's definitions so far, and the line of the first
  // reference to its next one while that has not come (0: none waits).
  struct numeric_label {
    long defined = 0;
    long waiting_line = 0;
  };
  std::unordered_map<long, numeric_label> numeric_labels_;
  // The equ lines of equated_name, in the order they came, and the name of each text.
  std::vector<std::string> equ_lines_;
  std::unordered_map<std::string, std::string> equated_;
  std::vector<local_common> local_commons_;
  instruction_cache instructions_;
};

}  // namespace quorvex::modern
