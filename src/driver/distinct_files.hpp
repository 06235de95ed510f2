// A run reads one file and writes others: none of them may be another's name
// for the same file, or the run would eat its own text.
#pragma once

#include <cstdio>
#include <string>

namespace quorvex {

// Throws fatal_error (255) when the output is the input (a symbolic or hard
// link), or when the input or the output is one of the work files. Checks the
// files that exist; the work file exists once its lock is held.
void check_distinct_files(std::FILE* input, const char* input_name, const std::string& output_name);

// Throws fatal_error (255) when the object a -f run keeps (-o) is the input or
// the output: the same file, or, where it does not exist yet, the same name
// in the same directory.
void check_distinct_object(std::FILE* input, const char* input_name, const std::string& output_name,
                           const std::string& object_name);

}  // namespace quorvex
