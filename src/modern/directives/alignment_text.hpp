// The NASM lines of one gas alignment. gas counts its alignment in bytes, may
// skip no more than a maximum, raises the section's alignment either way, and
// pads code with its machine's no-ops (x86/code_padding.hpp); NASM's align has
// no maximum and other no-ops, so the text says each padding out.
//
// The lines are what costs NASM least on every pass for the same object: the
// padding is one equ of a label of the run's own (macro-local names would be
// new names on every pass, which NASM keeps), then one times line per no-op
// the padding may hold; sectalign only where it raises the section. The
// labels are absolute, so none is the first label of a COMDAT section, whose
// symbol NASM's win32 output would then give a second name.
#pragma once

#include <cstdint>
#include <string_view>

#include "modern/text/nasm_text.hpp"
#include "x86/machine.hpp"

namespace quorvex::modern {

struct alignment_lines {
  std::int64_t boundary;  // a power of two, at least 2
  std::int64_t most;      // the most bytes it may skip (gas's maximum; the boundary when none)
  bool raises_section;    // whether its sectalign line is due
};

// Pads code with machine m's no-ops; pad_label names the padding's length.
void append_code_alignment(nasm_text& out, const alignment_lines& lines, const x86::machine& m,
                           std::string_view pad_label);
// Pads data with bytes of fill (NASM text of a byte's value).
void append_data_alignment(nasm_text& out, const alignment_lines& lines, std::string_view fill);
// Reserves room in a section without contents.
void append_bss_alignment(nasm_text& out, const alignment_lines& lines);

}  // namespace quorvex::modern
