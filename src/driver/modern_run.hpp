// The modern modes' run (-f elf32, -f win32): one pass that knows its externs,
// the header and extern lines above the text, and one assembler check.
#pragma once

#include <span>
#include <string>

#include "modern/core/object_format.hpp"

namespace quorvex {

// Converts input_name into output_name for the format; the exit status of a
// run that ends normally (2 when NASM rejects the text). A run with an
// object_name (-o) keeps the check's object there, replaced only when NASM
// accepts the text. .include and .incbin look in include_directories (-I)
// after the current directory.
int run_modern(const modern::object_format& format, const char* input_name, const std::string& output_name,
               const std::string& object_name, std::span<const std::string> include_directories);

}  // namespace quorvex
