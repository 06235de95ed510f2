#include "translate/value_list.hpp"

#include "driver/settings.hpp"
#include "translate/operand.hpp"

namespace quorvex {

int translate_value_list(source& in, sink& out, char* word, const char* keyword) {
  debug_msg(2, "{list of numbers}");
  out.write(keyword);

  char value[OPERAND_TEXT_SIZE];
  value[0] = '\0';
  operand_kind kind = OPK_NONE;
  int suffix_cut = 0;
  for (;;) {
    int more = translate_operand(value, in, word, kind, suffix_cut);
    out.put(' ');
    out.write(value);
    if (!more) break;
    out.put(',');
  }
  out.put('\n');
  return -1;
}

}  // namespace quorvex
