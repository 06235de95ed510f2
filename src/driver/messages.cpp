/*
 * Prints the usage and version texts on console_stream. The list of formats comes from the
 * registry and stands between two fixed parts of the usage text, so a newly registered format
 * shows up without a change here.
 */
#include "driver/messages.hpp"

#include <cstdio>

#include "base/settings.hpp"
#include "modern/formats/format_registry.hpp"

namespace quorvex {

void usage() {
  std::fputs(
      "usage: quorvex [options] <attfile.s>\n"
      "\t-r\t\tstatus messages on standard output (the banner stays on standard error)\n"
      "\t-d level\tsets debug_level to level\n"
      "\t-t\t\tuse TASM syntax instead of the default NASM syntax\n"
      "\t-f format\tread today's compiler output for a NASM object format: ",
      console_stream);
  // Every format the registry has, in its order.
  const char* separator = "";
  for (const modern::object_format* format : modern::ALL_FORMATS) {
    std::fputs(separator, console_stream);
    // Written by its length, so the name need not end in a null byte.
    std::fwrite(format->name.data(), 1, format->name.size(), console_stream);
    // Set after the first name, so two names print as "elf32, win32" with no comma at either end.
    separator = ", ";
  }
  std::fputs(
      "\n"
      "\t-o object\twith -f: keep the object NASM makes of the output as object\n"
      "\t-I dir\t\twith -f: look for .include and .incbin files in dir too (repeatable)\n"
      "\t--help\t\tshow this text\n"
      "\t--version\tshow the version\n",
      console_stream);
}

void print_version() { std::fputs(VERSION_LINE, console_stream); }

}  // namespace quorvex
