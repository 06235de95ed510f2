#include "modern/names.hpp"

#include "x86/nasm_reserved.hpp"

namespace quorvex::modern {

void append_nasm_name(std::string_view gas_name, nasm_text& out) {
  if (!gas_name.empty() && gas_name.front() == '.') {
    out += '?';
    out.append(gas_name.substr(1));
    return;
  }
  // NASM starts no name with '@' (COFF's fastcall names, "@f@8") unless '$' marks it a name.
  bool at_start = !gas_name.empty() && gas_name.front() == '@';
  if (at_start || x86::is_nasm_reserved(gas_name)) out += '$';
  out.append(gas_name);
}

}  // namespace quorvex::modern
