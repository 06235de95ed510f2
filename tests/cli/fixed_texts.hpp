// The fixed texts the executable prints, as the tests expect them to the letter.
#pragma once

#include <string>

namespace quorvex::testing {

// Holds the texts of the executable as inline constants, so that the test sources including them
// share one object per text. Adjacent literals join into one string, so a stray tab or newline
// counts where a test compares a whole text or cuts the output header off by its size.
inline const std::string BANNER =
    "\n"
    "Quorvex v0.2.0\n"
    "Written by the Quorvex developers\n"
    "Free software: use, change and share it under the terms in the file 'notes.'\n"
    "Home page: the Quorvex developers' source tree, where the file 'notes.' lives\n"
    "Read the file 'notes.'\n"
    "\n";

// The tests of bad -f command lines compare all of standard output with this, so an extra line
// there fails them.
inline const std::string USAGE =
    "usage: quorvex [options] <attfile.s>\n"
    "\t-r\t\tstatus messages on standard output (the banner stays on standard error)\n"
    "\t-d level\tsets debug_level to level\n"
    "\t-t\t\tuse TASM syntax instead of the default NASM syntax\n"
    "\t-f format\tread today's compiler output for a NASM object format: elf32, win32, elf64\n"
    "\t-o object\twith -f: keep the object NASM makes of the output as object\n"
    "\t--help\t\tshow this text\n"
    "\t--version\tshow the version\n";

// Repeats the version line of BANNER; a new version number has to go into both.
inline const std::string VERSION = "Quorvex v0.2.0\n";

// The comment block on top of every output file.
inline const std::string HEADER =
    "; This file was automatically generated using quorvex\n"
    "; Please see documentation, assuming there is any, if\n"
    "; quorvex does something wrong\n"
    "; Written by the Quorvex developers\n"
    "; with fixes and ideas from everyone among the Quorvex developers\n"
    "; Copyright the Quorvex developers; see the file 'notes.'\n"
    ";\n"
    "; I MAKE NO WARRANTIES OF ANY KIND REGARDING THIS PRODUCT\n"
    "; IN FACT I CAN GUARANTEE THAT IN SOME CASES IT WILL *NOT*\n"
    "; WORK CORRECTLY!\n"
    "\n";

}  // namespace quorvex::testing
