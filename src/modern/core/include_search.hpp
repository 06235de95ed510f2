// Where .include and .incbin find their file, as gas looks: the name as
// written (from the current directory, or absolute), then each -I directory
// in the order given. Only a regular file is taken: a directory, a FIFO or a
// device (/dev/zero) would stop or never end the read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/file_handle.hpp"

namespace quorvex::modern {

struct found_file {
  file_handle file;
  std::string name;  // as found: the name, or DIRECTORY/name
  std::int64_t size = 0;
};

// The file name of a .include or .incbin: the double-quoted text that
// arguments starts with, which it loses. A statement_error when there is none,
// or when it holds a '\' (gas reads escapes there) or a control character
// (NASM's %line cannot carry it).
std::string_view take_file_name(std::string_view& arguments, std::string_view directive);

// A statement_error unless rest, what follows a .include's or .incbin's
// last argument, is blank.
void refuse_text_after_arguments(std::string_view rest, std::string_view directive);

// The file, opened for reading; a statement_error naming it when no
// candidate opens or the one that opens is no regular file.
found_file find_file(std::string_view name, std::span<const std::string> directories);

}  // namespace quorvex::modern
