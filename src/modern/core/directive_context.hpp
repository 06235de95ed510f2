// What a directive handler may use of the pass around it: the NASM lines of
// the input line, the symbols and sections, the format and its family's state,
// and the few jobs only the pass can do. The pass is the one implementation;
// a handler sees nothing else of it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "modern/core/object_format.hpp"
#include "modern/core/offset_bounds.hpp"
#include "modern/core/section_table.hpp"
#include "modern/core/symbol_table.hpp"
#include "modern/text/nasm_text.hpp"
#include "modern/text/statement_error.hpp"

namespace quorvex::modern {

class directive_context {
 public:
  // The NASM lines of the input line being converted, each ending in a line end.
  nasm_text& out() { return out_; }
  symbol_table& symbols() { return symbols_; }
  section_table& sections() { return sections_; }
  const object_format& format() const { return format_; }
  // The statement being converted, as the input has it, and its line.
  std::string_view statement() const { return statement_; }
  long line() const { return line_; }
  // Counts the current line for a kind of dropped line (an index into the family's list).
  void drop_line(int kind) { dropped_kind_ = kind; }
  // The state of the format's family (made by its make_state), as the family's
  // own handlers know its type.
  template <typename STATE>
  STATE& family_state() {
    return static_cast<STATE&>(*family_state_);
  }

  // Ends the run with the FATAL of another line than the current one.
  [[noreturn]] void refuse_at(long line, std::string reason) {
    line_ = line;
    throw statement_error{std::move(reason)};
  }
  // "INPUT:LINE: WARNING: what" on msg_stream, for the current line or another.
  void warn(std::string_view what) const { warn_at(line_, what); }
  virtual void warn_at(long line, std::string_view what) const = 0;
  // Appends a gas expression in NASM's spelling, its names noted.
  virtual void append_value(std::string_view gas_expression, nasm_text& text) = 0;
  // The same for a value that fills a 32- or 64-bit field with an absolute
  // address (.long SYMBOL+4, .quad SYMBOL), which may have to refer through
  // the symbol.
  virtual void append_address(std::string_view gas_expression, nasm_text& text) = 0;
  // Where the end of a section (by the section table's index) lies so far.
  virtual offset_bounds section_end(std::size_t section) const = 0;
  // gas's value of an expression it requires absolute (an alignment, a fill
  // size); a statement_error naming what when it is not a constant.
  virtual std::int64_t absolute_value(std::string_view gas_expression, std::string_view what) = 0;
  // A label name no gas name can spell ("??1", "??2", ...).
  virtual std::string generated_label() = 0;
  // A new name for the length of one code alignment's padding ("??pad1", "??pad2", ...).
  virtual std::string padding_label() = 0;
  // The bytes the current data line adds to its section, for the places
  // jumps are sized by; a data line that says none adds an unknown number.
  virtual void add_data_bytes(std::int64_t bytes) = 0;
  // Records the current section's place as a label does (jumps are sized
  // across it as across a label), and gives its bounds.
  virtual offset_bounds record_place() = 0;
  // The padding of an alignment to boundary that skips at most `most` bytes.
  virtual void add_alignment(std::int64_t boundary, std::int64_t most) = 0;
  // Room in .bss for a local common symbol (.local with .comm, .lcomm). gas
  // puts these after everything else in .bss, so the text ends with them.
  virtual void allocate_local_common(std::string_view gas_name, std::int64_t size, std::int64_t alignment) = 0;
  // The directories after the current one where .include and .incbin look (-I).
  virtual std::span<const std::string> include_directories() const = 0;
  // Reads the file .include names here, as if its lines stood in place of the
  // statement; its messages name it and its lines.
  virtual void include_file(std::string_view name) = 0;

 protected:
  explicit directive_context(const object_format& format)
      : format_(format),
        sections_(*format.family->sections, out_),
        family_state_(format.family->make_state != nullptr ? format.family->make_state() : nullptr) {}
  ~directive_context() = default;

  const object_format& format_;
  nasm_text out_;
  symbol_table symbols_;
  section_table sections_;
  std::string_view statement_;
  long line_ = 0;
  int dropped_kind_ = -1;

 private:
  std::unique_ptr<object_family_state> family_state_;
};

}  // namespace quorvex::modern
