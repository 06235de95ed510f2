#include "driver/modern_run.hpp"

#include <cstdio>

#include "base/settings.hpp"

namespace quorvex {

int run_modern(const modern::object_format& format, const char* input_name, const std::string& output_name) {
  std::fprintf(msg_stream, "%s => %s (%.*s) ... \n", input_name, output_name.c_str(),
               static_cast<int>(format.name.size()), format.name.data());
  return 0;
}

}  // namespace quorvex
