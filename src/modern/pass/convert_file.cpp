/*
 * Runs each conversion in a pass object of its own, built around the output and options, then fed
 * the input.
 */
#include "modern/pass/convert_file.hpp"

#include "modern/pass/pass.hpp"

namespace quorvex::modern {

conversion_result convert_file(source& in, sink& text, const object_format& format, std::string_view input_name,
                               std::span<const std::string> include_directories) {
  pass conversion(text, format, input_name, include_directories);
  return conversion.run(in);
}

}  // namespace quorvex::modern
