#include "driver/messages.hpp"

#include <cstdio>

#include "base/settings.hpp"

namespace quorvex {

void usage() {
  std::fputs(
      "usage: quorvex [options] <attfile.s>\n"
      "\t-r\t\tredirect stderr to stdio\n"
      "\t-d level\tsets debug_level to level\n"
      "\t-t\t\tuse TASM syntax instead of the default NASM syntax\n"
      "\t-f format\tread today's compiler output for a NASM object format: elf32, win32\n",
      console_stream);
}

}  // namespace quorvex
