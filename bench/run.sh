#!/bin/sh
# Builds a Release tree in build/bench (with GCC, profile-guided: cmake/pgo.cmake),
# then on one generated input (BENCH_MIB, default 64 MiB): the benchmark
# program, the peak memory of whole runs with /usr/bin/time -v (large input
# against 1 MiB), and the llvm-mc comparison.
set -eu
cd "$(dirname "$0")/.."
build=build/bench
mib=${BENCH_MIB:-64}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEX_BENCH=ON -DQUORVEX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target bench_convert quorvex
bench="$build/bench/bench_convert"
quorvex=$(cd "$build" && pwd)/quorvex

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
"$bench" --generate "$scratch/bench.s" "$mib"
"$bench" --generate "$scratch/small.s" 1
echo
"$bench" --input "$scratch/bench.s"

# A nasm that does nothing: the shell's redirection leaves an empty listing.
mkdir "$scratch/bin"
printf '#!/bin/sh\nexit 0\n' >"$scratch/bin/nasm"
chmod +x "$scratch/bin/nasm"
peak_kib() {
  (cd "$scratch" && PATH="$scratch/bin:$PATH" /usr/bin/time -v -o "$1.time" "$quorvex" "$1" >/dev/null 2>&1)
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$scratch/$1.time"
}
echo
large_kib=$(peak_kib bench.s)
small_kib=$(peak_kib small.s)
echo "/usr/bin/time -v: maximum resident set size ${large_kib} KiB on bench.s, ${small_kib} KiB on small.s," \
  "difference $((large_kib - small_kib)) KiB (target within 1024)"

echo
sh bench/compare_llvm_mc.sh "$scratch/bench.s" "$bench"
