// The pass around one statement, for tests: it records the names it is told
// about and gives the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modern/formats/format_registry.hpp"
#include "modern/core/statement_context.hpp"

namespace quorvex::testing {

class recording_context final : public modern::statement_context {
 public:
  explicit recording_context(const modern::object_format& format = modern::ELF32) : format_(format) {}
  void note_use(std::string_view gas_name) override { used.emplace_back(gas_name); }
  const modern::object_format& format() const override { return format_; }
  std::string equated_name(std::string_view nasm_expression) override {
    equated.emplace_back(nasm_expression);
    return "??equ" + std::to_string(equated.size());
  }

  std::vector<std::string> used;
  std::vector<std::string> equated;  // the texts of equated_name, in order

 private:
  const modern::object_format& format_;
};

}  // namespace quorvex::testing
