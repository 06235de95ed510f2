// Standard input, output and error, made sure of before any file is opened.
#pragma once

namespace quorvex {

// Opens /dev/null on each of the fds 0, 1 and 2 that is closed, so that no
// file the run opens later takes one of those numbers and receives messages.
void open_standard_fds();

}  // namespace quorvex
