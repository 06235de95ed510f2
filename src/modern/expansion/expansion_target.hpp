// What the expansion asks of the pass it feeds: the statements it lets
// through, and whether a name is defined so far.
#pragma once

#include <string_view>

namespace quorvex::modern {

class expansion_target {
 public:
  // Converts one statement of the input or of an expansion.
  virtual void convert_expanded(std::string_view statement) = 0;
  // A label, .set, .equ, = or .comm above defined gas_name (a name only
  // referenced is not defined, as gas's .ifdef reads it).
  virtual bool is_defined(std::string_view gas_name) = 0;

 protected:
  ~expansion_target() = default;
};

}  // namespace quorvex::modern
