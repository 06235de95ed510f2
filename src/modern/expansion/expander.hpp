// Between the statement reader and the pass: gas's conditional assembly,
// macros and repetitions, read as gas reads them in its one pass. Text in a
// branch not taken is skipped (only its conditionals counted), a macro's or
// repetition's body is held until its end, and an expansion's statements go
// to the pass as the input's would, on the input line of the call. Without
// any of these in the input, a statement costs a look at two characters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modern/expansion/absolute_value.hpp"
#include "modern/expansion/conditional_stack.hpp"
#include "modern/expansion/expansion_directives.hpp"
#include "modern/expansion/expansion_target.hpp"
#include "modern/expansion/macro_definition.hpp"

namespace quorvex::modern {

class expander {
 public:
  explicit expander(expansion_target& target) : target_(target) {}

  // Whether the statement goes straight to the pass: nothing is open or
  // defined, and it is no directive of the expansion's.
  bool passes(std::string_view statement) const {
    return plain_ && !(statement.size() > 1 && statement.front() == '.' &&
                       EXPANSION_SECOND_CHARACTERS[static_cast<unsigned char>(statement[1])]);
  }
  // Whether the input here is assembled: no branch around it is one not taken.
  bool assembling() const { return conditions_.live(); }
  // A statement of the input line line (with passes false, or any).
  void take(std::string_view statement, long line);
  // The arguments of a .set, .equ or .equiv the pass converted: a name with
  // an absolute value here has it for the conditions after.
  void note_value(std::string_view arguments);

  // What is still open at the end of the input, which gas refuses: its line and why.
  struct open_construct {
    long line;
    std::string reason;
  };
  std::optional<open_construct> open_at_end() const;

  // gas's limit on nested macros (and repetitions, which it expands alike).
  static constexpr int MAX_NESTING = 100;
  // The expansions of one file together, so that a bomb ends soon.
  static constexpr std::size_t MAX_STATEMENTS = std::size_t{1} << 20;
  static constexpr std::size_t MAX_BYTES = std::size_t{64} << 20;

 private:
  enum class body_kind : unsigned char { none, macro, rept, irp, irpc };

  void conditional(const expansion_directive& d, std::string_view arguments, long line);
  bool condition_holds(const expansion_directive& d, std::string_view arguments);
  void directive(const expansion_directive& d, std::string_view arguments, long line);
  // Holds a statement of the body being read, or ends it.
  void collect(std::string_view statement, long line);
  void start_body(body_kind kind, std::string_view arguments, long line);
  void end_body(long line);
  void call(const std::shared_ptr<const macro_definition>& macro, std::string_view arguments, long line);
  void repeat(const std::vector<std::string>& body, long count, long line);
  void iterate(const std::vector<std::string>& body, std::string_view symbol, const std::vector<std::string>& values,
               long line);
  // Feeds one body's statements, substituted where what is given, until its end or an .exitm.
  void feed(const std::vector<std::string>& body, const substitution* what, long line);
  // Counts what an expansion is about to add against the file's limits.
  void count(std::size_t statements, std::size_t bytes);
  void check_room(std::size_t statements, std::size_t bytes) const;
  // Opens an expansion, giving the conditionals open at its start.
  std::size_t enter();
  // Closes it; after an .exitm, with the conditionals it opened.
  void leave(std::size_t conditions_at_entry);
  void update_plain() { plain_ = conditions_.empty() && body_ == body_kind::none && macros_.empty(); }

  expansion_target& target_;
  bool plain_ = true;
  conditional_stack conditions_;
  absolute_names values_;
  std::unordered_map<std::string, std::shared_ptr<const macro_definition>> macros_;
  long macros_executed_ = 0;  // gas's "\@"
  int nesting_ = 0;
  bool exiting_ = false;  // an .exitm leaves the innermost expansion
  std::size_t expanded_statements_ = 0;
  std::size_t expanded_bytes_ = 0;
  // The body being read: what it is, where it began, how deep its own kind nests in it.
  body_kind body_ = body_kind::none;
  long body_line_ = 0;
  int body_depth_ = 0;
  std::vector<std::string> body_statements_;
  std::shared_ptr<macro_definition> body_macro_;
  long body_count_ = 0;
  std::string body_symbol_;
  std::vector<std::string> body_values_;
};

}  // namespace quorvex::modern
