// The comment block on top of every output file, in every mode.
#pragma once

namespace quorvex {

// Lines in the header block; the default mode's later passes drop exactly this
// many lines of the work file, which is the previous pass's output.
inline constexpr int HEADER_LINE_COUNT = 11;

inline constexpr const char* HEADER_LINES[HEADER_LINE_COUNT] = {
    "; This file was automatically generated using quorvex",
    "; Please see documentation, assuming there is any, if",
    "; quorvex does something wrong",
    "; Written by the Quorvex developers",
    "; with fixes and ideas from everyone among the Quorvex developers",
    "; Copyright the Quorvex developers; see the file 'notes.'",
    ";",
    "; I MAKE NO WARRANTIES OF ANY KIND REGARDING THIS PRODUCT",
    "; IN FACT I CAN GUARANTEE THAT IN SOME CASES IT WILL *NOT*",
    "; WORK CORRECTLY!",
    "",
};

}  // namespace quorvex
