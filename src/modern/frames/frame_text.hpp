// The .eh_frame section of a file's call-frame rows as NASM data, byte for
// byte what gas writes: CIEs and FDEs in gas's order and sharing
// (frames/cie_sharing.hpp), PC-relative fields as "dd TARGET-$" (the
// relocation gas writes), and each advance in the form gas picks for the
// distance NASM settles: written as it stands where the pass's bounds prove
// the form, else one "times" line per form the distance may need, whose
// count is 1 for the one that holds the final distance.
#pragma once

#include "modern/core/directive_context.hpp"
#include "modern/frames/frame_table.hpp"

namespace quorvex::modern {

// Appends the section to p's text; nothing when the file has no procedure.
void append_eh_frame(const frame_table& table, directive_context& p);

}  // namespace quorvex::modern
