// An object format the modern modes write for: a descriptor of data the shared
// line machinery reads, never a branch in every function. Each format has its
// own small module (elf32_format.cpp, win32_format.cpp) that fills one in.
#pragma once

#include <string_view>

namespace quorvex::modern {

struct object_format {
  std::string_view name;  // the word after -f, and NASM's -f argument: "elf32", "win32"
  // Whether gas's position-independent relocation suffixes (@GOTOFF, @PLT,
  // @GOT, @TLSGD, ...) exist on this format.
  bool has_pic_relocations;
  // Bytes in a .word / .short on this target.
  int word_size;
};

}  // namespace quorvex::modern
