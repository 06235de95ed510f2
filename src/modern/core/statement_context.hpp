// What translating one instruction, operand or expression needs from the pass
// around it, and how it says that a statement cannot be written correctly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "modern/core/object_format.hpp"
#include "modern/text/nasm_text.hpp"
#include "modern/text/statement_error.hpp"

namespace quorvex::modern {

// A field of an instruction gas sizes in full when the name in it has no
// value yet (instruction/value_width.hpp), by what it is.
enum class late_field : std::uint8_t { immediate_dword, immediate_word, displacement_dword, displacement_word };

class statement_context {
 public:
  // Each symbol an operand or expression names, in its gas spelling, as it is met
  // (the pass declares the ones never defined as extern).
  virtual void note_use(std::string_view gas_name) = 0;
  // The format being written.
  virtual const object_format& format() const = 0;
  // Which definition of the numeric local label NUMBER ("NUMBER:") a reference
  // "NUMBERb" (backward) or "NUMBERf" (forward) names here, counting from 1:
  // the latest one so far, or the next one to come. What it names depends on
  // where the statement stands, not on its text alone. Outside a pass there is
  // no place to count from, so the reference is refused.
  virtual long numeric_label_instance(long number, bool forward);
  // A name that an equ line above the text makes nasm_expression (a NASM
  // expression), the same name each time for the same text.
  virtual std::string equated_name(std::string_view nasm_expression) = 0;
  // Whether gas knows a value for the symbol when it reads this line (.set,
  // .equ or = gave it one before), so that it may size an operand naming it
  // by that value. Outside a pass no name has one.
  virtual bool has_value(std::string_view gas_name);
  // Which value of a name given more than one (.set x, 1 ... .set x, 2) a use
  // here takes, counting from 1: the NASM name of the second and later ones
  // carries it (text/names.hpp). 0 or 1 for the name as it stands; what it is
  // depends on where the statement stands. Outside a pass a name has one.
  virtual std::uint32_t value_instance(std::string_view gas_name);
  // A field about to be appended to out holds gas_name alone (numbers aside):
  // where the name has no value at this line, the pass may leave a mark for
  // the copy to write gas's full width in, should a later .set make it a
  // number (pass/symbol_marks.hpp). Outside a pass no mark is needed.
  virtual void mark_late_value(std::string_view gas_name, late_field field, nasm_text& out);
  // An expression took a relocation suffix that, on ELF, makes gas put
  // _GLOBAL_OFFSET_TABLE_ among the object's undefined symbols
  // (core/relocation_suffix.hpp). Outside a pass there is no object.
  virtual void note_got_relative() {}
  // Whether gas knows the value of plus - minus when it reads this line
  // (instruction/value_width.hpp); either may be a numeric label reference
  // ("1b"). Outside a pass there is no line to know it at, and the width is
  // left to NASM.
  virtual bool difference_known(std::string_view, std::string_view) { return true; }
  // An absolute field (a displacement, an immediate, a .long, a .quad) that
  // refers to gas_name, plus or minus a number, has just been appended to out:
  // the pass may leave a mark there for the copy to say " wrt ..sym" in
  // (pass/symbol_marks.hpp). Outside a pass no mark is needed.
  virtual void mark_absolute_reference(std::string_view gas_name, nasm_text& out);
  // A %rip-relative field that refers to gas_name (plus a number when
  // past_start) has just been appended to out, within its brackets: the pass
  // may leave a mark there for the copy to say " wrt ..plt" in, the one
  // NASM form of a %rip-relative field relocated against a symbol defined in
  // the file (pass/symbol_marks.hpp). Outside a pass no mark is needed.
  virtual void mark_rip_reference(std::string_view gas_name, bool past_start, nasm_text& out);

 protected:
  ~statement_context() = default;
};

inline bool statement_context::has_value(std::string_view) { return false; }

inline std::uint32_t statement_context::value_instance(std::string_view) { return 0; }

inline void statement_context::mark_late_value(std::string_view, late_field, nasm_text&) {}

inline void statement_context::mark_absolute_reference(std::string_view, nasm_text&) {}

inline void statement_context::mark_rip_reference(std::string_view, bool, nasm_text&) {}

inline long statement_context::numeric_label_instance(long, bool) {
  throw statement_error{"a numeric local label reference outside a file"};
}

}  // namespace quorvex::modern
