#include "translate/value_list.hpp"

#include <cstddef>

#include "base/settings.hpp"
#include "translate/operand.hpp"

namespace quorvex {

// Flattened like the instruction lines: data lines have many values each.
[[gnu::flatten]] int translate_value_list(source& in, sink& out, char* word, std::string_view keyword) {
  debug_msg(2, "{list of numbers}");
  out.write(keyword.data(), keyword.size());

  char value[OPERAND_TEXT_SIZE];
  operand_kind kind = OPK_NONE;
  // One view for the whole line: it carries the suffix cut from value to value.
  line_mnemonic mnemonic = view_of_word(word, 0);
  for (;;) {
    std::size_t length;
    int more = translate_operand(value, in, mnemonic, kind, length);
    out.put(' ');
    out.write_blocks(value, length);
    if (!more) break;
    out.put(',');
  }
  out.put('\n');
  return -1;
}

}  // namespace quorvex
