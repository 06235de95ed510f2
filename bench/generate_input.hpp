// A large deterministic AT&T source in the style a 32-bit compiler writes:
// functions with prologues and epilogues, local labels, memory operands with
// base, index and scale, immediates, calls, jumps, FPU code, jump tables,
// strings with escapes, data lists and common blocks.
#pragma once

#include <cstddef>
#include <cstdio>

namespace quorvex::bench {

// The object format the text is written for: the default mode's (COFF, as
// MinGW's GCC writes it) or ELF, which -f elf32 reads. Only the directives
// that name sections, types and common alignment differ.
enum class input_flavour { coff, elf };

// The seed of the benchmark's own input.
inline constexpr unsigned long long BENCHMARK_SEED = 0x51A7E5EEDull;

// Writes whole functions until at least min_bytes are written; the same
// min_bytes and seed always give the same text. Returns the number of bytes written.
std::size_t generate_input(std::FILE* file, std::size_t min_bytes, unsigned long long seed = BENCHMARK_SEED,
                           input_flavour flavour = input_flavour::coff);

}  // namespace quorvex::bench
