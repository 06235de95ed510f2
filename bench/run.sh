#!/bin/sh
# Builds a Release tree in build/bench or BENCH_BUILD (with GCC, profile-guided: cmake/pgo.cmake),
# then on a generated input (BENCH_MIB, default 64 MiB, written for the
# default mode and once more for ELF): the benchmark program (both modes) and
# the peak memory of whole runs with /usr/bin/time -v (large input against
# 1 MiB). Then the same for
# real compiler output: the GCC and clang seeds of the elf32 mode
# (fuzz/corpus/convert/modern-*, mode byte 4 to 7), repeated to the same size, so that its names
# are the same few on 1 MiB and on 64.
set -eu
cd "$(dirname "$0")/.."
build=${BENCH_BUILD:-build/bench}
mib=${BENCH_MIB:-64}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEX_BENCH=ON -DQUORVEX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target bench_convert quorvex
bench="$build/bench/bench_convert"
quorvex=$(cd "$build" && pwd)/quorvex

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
"$bench" --generate "$scratch/bench.s" "$mib"
"$bench" --generate "$scratch/small.s" 1
"$bench" --generate-elf "$scratch/bench-elf.s" "$mib"
"$bench" --generate-elf "$scratch/small-elf.s" 1
echo
"$bench" --mib "$mib"

# A nasm that does nothing: the shell's redirection leaves an empty listing.
mkdir "$scratch/bin"
printf '#!/bin/sh\nexit 0\n' >"$scratch/bin/nasm"
chmod +x "$scratch/bin/nasm"
# peak_kib FILE [OPTION...]: the peak memory of a whole run on FILE.
peak_kib() {
  file=$1
  shift
  (cd "$scratch" && PATH="$scratch/bin:$PATH" /usr/bin/time -v -o "$file.time" "$quorvex" "$@" "$file" >/dev/null 2>&1)
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$scratch/$file.time"
}
# report_peak LARGE SMALL LABEL TARGET [OPTION...]
report_peak() {
  large=$1 small=$2 label=$3 target=$4
  shift 4
  large_kib=$(peak_kib "$large" "$@")
  small_kib=$(peak_kib "$small" "$@")
  echo "/usr/bin/time -v, $label: maximum resident set size ${large_kib} KiB on $large, ${small_kib} KiB on $small," \
    "difference $((large_kib - small_kib)) KiB ($target)"
}
echo
report_peak bench.s small.s "default mode" "target within 1024"
report_peak bench-elf.s small-elf.s "-f elf32" "its names grow with this input" -f elf32

# Real compiler output: the elf32 seeds (mode byte 4 to 7) without their mode
# byte, doubled up to size.
for seed in fuzz/corpus/convert/modern-*; do
  case $(head -c 1 "$seed") in [4-7]) tail -c +2 "$seed" ;; esac
done >"$scratch/real-small.s"
cp "$scratch/real-small.s" "$scratch/real.s"
while [ "$(wc -c <"$scratch/real-small.s")" -lt 1048576 ]; do
  cat "$scratch/real-small.s" "$scratch/real-small.s" >"$scratch/double.s"
  mv "$scratch/double.s" "$scratch/real-small.s"
done
while [ "$(wc -c <"$scratch/real.s")" -lt $((mib * 1048576)) ]; do
  cat "$scratch/real.s" "$scratch/real.s" >"$scratch/double.s"
  mv "$scratch/double.s" "$scratch/real.s"
done
echo
echo "real compiler output (GCC and clang -m32 -S, the elf32 seeds repeated):"
"$bench" --input "$scratch/real.s"
echo
report_peak real.s real-small.s "default mode" "target within 1024"
report_peak real.s real-small.s "-f elf32" "target within 1024: the same names" -f elf32
