// The two file-name routines: where a name's extension starts, and its stem.
#pragma once

namespace quorvex {

// The text after the first '.' (a leading '.' counts as the first), the empty
// text at the end of a name without '.', or null for a null name.
const char* file_extension(const char* name);

// Copies the name up to and including its first '.' (the whole name when it
// has none) into dest and terminates it.
void copy_stem(char* dest, const char* name);

}  // namespace quorvex
