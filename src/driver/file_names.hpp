// The two file-name routines: where a name's extension starts, and its stem.
#pragma once

namespace quorvex {

// The text after the last '.' of the name's last path component (a leading
// '.' counts), the empty text at the end of a name whose last component has
// no '.', or null for a null name. The directories' dots never count.
const char* file_extension(const char* name);

// Copies the name up to and including that '.' (the whole name when its last
// component has none) into dest and terminates it.
void copy_stem(char* dest, const char* name);

}  // namespace quorvex
