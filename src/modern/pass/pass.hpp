// The modern modes' pass over one file: statements in, NASM lines out, and
// what it learns about symbols and sections on the way.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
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
#include "modern/pass/jump_sizes.hpp"
#include "modern/core/offset_bounds.hpp"
#include "modern/instruction/instruction_cache.hpp"
#include "modern/core/directive_context.hpp"
#include "modern/core/object_format.hpp"
#include "modern/core/statement_context.hpp"
#include "modern/expansion/expander.hpp"
#include "modern/expansion/expansion_target.hpp"
#include "modern/text/statement_reader.hpp"
#include "modern/text/nasm_text.hpp"

namespace quorvex::modern {

class pass final : public statement_context, public directive_context, public expansion_target {
 public:
  // include_directories: where .include and .incbin look after the current
  // directory (-I), in order.
  pass(sink& text, const object_format& format, std::string_view input_name,
       std::span<const std::string> include_directories = {});

  void note_use(std::string_view gas_name) override;
  const object_format& format() const override { return format_; }
  long numeric_label_instance(long number, bool forward) override;
  std::string equated_name(std::string_view nasm_expression) override;
  bool has_value(std::string_view gas_name) override;
  std::uint32_t value_instance(std::string_view gas_name) override;
  void mark_late_value(std::string_view gas_name, late_field field, nasm_text& out) override;
  bool difference_known(std::string_view plus, std::string_view minus) override;
  void note_got_relative() override { got_relative_ = true; }
  void mark_absolute_reference(std::string_view gas_name, nasm_text& out) override;
  void mark_rip_reference(std::string_view gas_name, bool past_start, nasm_text& out) override;

  // Converts every line of the input, then gives the declarations and the summary.
  conversion_result run(source& in);

  // What the directive handlers ask of the pass (directive_context).
  void warn_at(long line, std::string_view what) const override;
  void append_value(std::string_view gas_expression, nasm_text& text) override;
  void append_address(std::string_view gas_expression, nasm_text& text) override;
  offset_bounds section_end(std::size_t section) const override;
  std::int64_t absolute_value(std::string_view gas_expression, std::string_view what) override;
  std::string generated_label() override;
  void allocate_local_common(std::string_view gas_name, std::int64_t size, std::int64_t alignment) override;
  std::string padding_label() override;
  void add_data_bytes(std::int64_t bytes) override;
  void add_alignment(std::int64_t boundary, std::int64_t most) override;
  std::span<const std::string> include_directories() const override { return include_directories_; }
  void include_file(std::string_view name) override;

  // Files included in files included ... deeper than this are refused: the
  // sign of a file that includes itself without end (gas stops only at its
  // limit of open files). Each level holds a line's room.
  static constexpr int MAX_INCLUDE_DEPTH = 100;
  // The files .include reads in one run together (a .rept of an .include
  // reads its file each time): each read makes a line's room afresh, so
  // that a bomb ends soon.
  static constexpr long MAX_INCLUDE_READS = 16384;
  offset_bounds record_place() override { return record_target(0, true); }

  // What the expansion asks of the pass (expansion_target).
  void convert_expanded(std::string_view statement) override { convert_statement(statement); }
  bool is_defined(std::string_view gas_name) override {
    const symbol_facts* facts = symbols_.find(gas_name);
    return facts != nullptr && facts->defined;
  }

 private:
  void convert_statement(std::string_view statement);
  // A statement of the input, through the expansion.
  void take_statement(std::string_view statement) {
    if (expander_.passes(statement)) {
      convert_statement(statement);
    } else {
      expander_.take(statement, line_);
    }
  }
  // The statements of a line with comments, and its comments: after the
  // last statement's text where that is one line, else on a line of their
  // own above it; none in a branch not taken or a section dropped.
  void convert_commented_line(std::span<const std::string_view> statements, std::span<const std::string_view> comments);
  void place_comments(std::size_t last_start, std::span<const std::string_view> comments);
  // Converts every line of one input file, number file of the files read.
  void read_file(source& in, std::uint32_t file);
  // The number of the file a name shows, numbered when first read.
  std::uint32_t file_number(const std::string& shown_name);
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
  static const std::array<finish_job, 6> FINISH_JOBS;
  void finish_input();
  // gas's end-of-file error for a conditional, macro or repetition still open.
  void refuse_open_expansion();
  // gas's end-of-file error for a "Nf" that no later "N:" met.
  void refuse_waiting_forward_reference();
  // Lets what comes next share the line of the label just written.
  void join_label_line();
  void finish_line(long line);
  void write_line_mark(long line, int step);
  void write_local_commons();
  // The instruction just written ends "NAME wrt ..plt": notes where it branches from.
  void note_plt_branch();
  // The instruction just written (from text_start) reaches NAME@GOTOFF: notes
  // a use of its value, or marks the address it takes for a GOT load
  // (pass/symbol_marks.hpp).
  void note_gotoff_use(std::size_t text_start, std::size_t suffix_at);
  // Adds the instruction just written (its text from text_start) to its
  // section's place, and writes the size of a jump whose size is provable,
  // or the mark of a forward one (pass/jump_sizes.hpp).
  void place_instruction(const written_instruction& written, std::size_t text_start);
  jump_size size_backward_jump(symbol_facts& target, offset_bounds start);
  // Marks a backward jump to a label of its own section that the bounds leave
  // open; entry is one more than its target's entry, 0 for a numeric label.
  void mark_open_jump(std::uint32_t entry);
  // The entry of a forward jump's target, made at its first jump.
  std::uint32_t forward_target(std::uint32_t& entry);
  // Whether gas sizes a jump to this label by its distance, as far as the
  // symbol's binding goes: a weak one may be replaced at link time, so gas
  // writes the long form with a relocation (a global one it sizes).
  bool binding_lets_jumps_relax(const symbol_facts& facts) const;
  // The place where the current section goes on.
  offset_bounds& here();
  // The count of pieces of variable length in the current section so far.
  std::uint32_t& variable_pieces();
  // The alignments of the current section so far: gas's relaxation counts
  // its regions so, and guesses a place after one otherwise.
  std::uint32_t& alignment_region();
  // Where a label named in an expression lies, as far as gas knows it here:
  // its section (one more than the index; 0 for none yet) and piece count.
  std::pair<std::uint32_t, std::uint32_t> known_place(std::string_view gas_name);
  // Records the place of a label here, the target entry of the forward jumps
  // to it (an index + 1, or 0), and gives the label's place: when the last
  // place recorded is a forward jump to it, that jump's size is settled and
  // the place after it tightened, unless gas does not relax jumps to it
  // (relaxes false: a weak symbol's label).
  offset_bounds record_target(std::uint32_t entry, bool relaxes);
  // A loop or jcxz of length just written to the name noted last: refused
  // where its 8-bit field cannot be proven to hold gas's value
  // (pass/short_reach.hpp), else kept for its label.
  void check_short_jump(x86::length_bounds length);
  // A loop or jcxz to an expression that names symbols, names of them (short_reach.hpp).
  void check_short_jump_to_expression(int names);
  // At the end: the refusal of such a jump to a global or weak label of its
  // section whose reach the places do not prove.
  void refuse_unreached_short_jumps();
  // At the end: the refusal of a name given a second value that the object
  // declares (global, weak or of a visibility), whose one symbol NASM writes.
  void refuse_revalued_symbols();
  // At the end: the forward targets gas leaves to the linker, and the refusal
  // of a jump sized before a directive did so.
  void settle_jump_targets();

  struct local_common {
    std::string nasm_name;
    std::int64_t size;
    std::int64_t alignment;
  };

  sink& text_;
  directive_index directive_starts_;
  std::span<const std::string> include_directories_;
  // The files read, by number (input_place.hpp): each as messages name it and
  // as NASM's %line reads it back. A deque, so that names stay where they are.
  std::deque<std::string> file_names_;
  std::vector<std::string> line_mark_names_;
  std::unordered_map<std::string, std::uint32_t> file_numbers_;
  int include_depth_ = 0;
  long include_reads_ = 0;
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
    std::uint32_t section = 0;  // one more than the index of the latest definition's section
    offset_bounds offset;       // the latest definition's place
    std::uint32_t piece = 0;    // the latest definition's count of variable pieces
    std::uint32_t waiting_jump = 0;  // the forward target entry of the next definition, 0: none
    short_jump_place waiting_short_jump;  // the first loop or jcxz to the next definition
  };
  // The numeric local label reference of the instruction being written.
  struct numeric_reference {
    long number = -1;
    bool forward = false;
  };
  numeric_reference numeric_reference_;
  std::unordered_map<long, numeric_label> numeric_labels_;
  // The equ lines of equated_name, in the order they came, and the name of each text.
  std::vector<std::string> equ_lines_;
  std::unordered_map<std::string, std::string> equated_;
  std::vector<local_common> local_commons_;
  // Each section's place, by the section table's index.
  std::vector<offset_bounds> section_offsets_;
  std::vector<std::uint32_t> section_pieces_;  // variable_pieces() of each section
  std::vector<std::uint32_t> section_regions_;  // alignment_region() of each section
  std::vector<jump_target> jump_targets_;
  std::uint64_t jump_marks_ = 0;  // the forward jumps' marks written so far
  bool open_jump_marks_ = false;  // a backward jump's open mark is written
  std::string jump_target_text_;  // a jump's target text while a size word goes before it
  bool data_sized_ = false;  // the data line being converted said its bytes
  nasm_text comment_line_;   // the comments of a line, while they go above its text
  // The alignments since the last byte or place of a section: the smallest
  // boundary and the most padding they add together (boundary 0: none).
  struct padding_run {
    std::int64_t boundary = 0;
    std::int64_t widest = 0;
    std::size_t section = 0;
  };
  padding_run padding_run_;
  // The last place recorded in a section when it is the start of a forward
  // jump (entry: its target entry + 1; 0 for none).
  struct pending_jump {
    std::uint32_t entry = 0;
    std::uint32_t section = 0;
    offset_bounds start;
    int long_length = 0;
  };
  pending_jump last_place_;
  long value_names_ = 0;     // the .set, .equ and = lines so far
  bool got_relative_ = false;  // a suffix made gas name _GLOBAL_OFFSET_TABLE_
  bool symbol_marks_ = false;  // the text holds a symbol mark
  instruction_cache instructions_;
  expander expander_{*this};
};

}  // namespace quorvex::modern
