/*
 * Looks up a format's row for a relocation suffix and turns each reason NASM cannot write it into
 * a refusal that quotes the expression. A row returned by writable_relocation has passed every
 * check, so its nasm_suffix can be used as it stands.
 */
#include "modern/core/relocation_table.hpp"

#include <string>

#include "modern/core/object_format.hpp"
#include "modern/text/statement_error.hpp"

namespace quorvex::modern {

const relocation_row* find_relocation(const object_format& format, relocation_kind suffix) {
  for (const relocation_row& row : format.relocations) {
    // At most one row can match in a table that passes relocation_rows_are_sound.
    if (row.suffix == suffix) return &row;
  }
  return nullptr;
}

const relocation_row& writable_relocation(const object_format& format, relocation_kind suffix,
                                          bool branch_target, std::string_view expression) {
  const relocation_row* row = find_relocation(format, suffix);
  std::string_view word = suffix_word(suffix);
  // This test must come first and refuse must not return, since everything below dereferences row.
  if (row == nullptr) {
    std::string what = "a relocation suffix that ";
    what += format.name;
    what += " does not have";
    refuse(what, expression);
  }
  if (row->outcome == relocation_outcome::no_nasm_relocation) {
    std::string what = "NASM has no ";
    what += row->relocation;
    what += " relocation (@";
    what += word;
    what += ')';
    refuse(what, expression);
  }
  if (row->outcome == relocation_outcome::not_in_output) {
    std::string what = "NASM's ";
    what += format.name;
    what += " output has no @";
    what += word;
    what += " relocation";
    refuse(what, expression);
  }
  if (row->outcome == relocation_outcome::untyped_symbol) {
    std::string what = "@";
    what += word;
    what += " on a symbol NASM cannot type as thread-local, so the linker refuses its ";
    what += row->relocation;
    refuse(what, expression);
  }
  // Tested after the outcomes, so a suffix NASM cannot write at all is refused for that reason,
  // not for its place in the statement.
  if (row->branch_only && !branch_target) {
    std::string what = "@";
    what += word;
    what += " outside a call or jump target (NASM makes ";
    what += row->relocation;
    what += " only for a call or jump)";
    refuse(what, expression);
  }
  return *row;
}

}  // namespace quorvex::modern
