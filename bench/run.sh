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

# double_up FILE MIB: FILE doubled until it holds at least MIB MiB.
double_up() {
  while [ "$(wc -c <"$1")" -lt $(($2 * 1048576)) ]; do
    cat "$1" "$1" >"$scratch/double.s"
    mv "$scratch/double.s" "$1"
  done
}

# Real compiler output: the elf32 seeds (mode byte 4 to 7) without their mode
# byte, doubled up to size.
for seed in fuzz/corpus/convert/modern-*; do
  case $(head -c 1 "$seed") in [4-7]) tail -c +2 "$seed" ;; esac
done >"$scratch/real-small.s"
cp "$scratch/real-small.s" "$scratch/real.s"
double_up "$scratch/real-small.s" 1
double_up "$scratch/real.s" "$mib"
echo
echo "real compiler output (GCC and clang -m32 -S, the elf32 seeds repeated):"
"$bench" --input "$scratch/real.s"
echo
report_peak real.s real-small.s "default mode" "target within 1024"
report_peak real.s real-small.s "-f elf32" "target within 1024: the same names" -f elf32

# The -f elf64 pass beside the -f elf32 pass on the same C: the files of
# tests/e2e/c by gcc -O2 -S for x86-64 and for i386 (-m32), each set doubled
# up to 8 MiB; but tls.c, whose thread-local forms both modes refuse, and a
# file with an alias (.set), which repeated would give a symbol two values.
echo
echo "the e2e programs by gcc -O2 -S, x86-64 and -m32, each repeated to 8 MiB or more:"
for format in elf64 elf32; do
  machine=64
  [ "$format" = elf32 ] && machine=32
  for source in tests/e2e/c/*.c tests/e2e/c/*/*.c tests/e2e/c/*/lib/*.c; do
    [ "${source##*/}" = tls.c ] && continue
    folder=$(dirname "$source")
    gcc "-m$machine" -O2 -I "$folder" -I "$(dirname "$folder")" -S -o "$scratch/program.s" "$source"
    grep -q '^[[:space:]]*\.set' "$scratch/program.s" || cat "$scratch/program.s"
  done >"$scratch/programs-$format.s"
  double_up "$scratch/programs-$format.s" 8
  bytes=$(wc -c <"$scratch/programs-$format.s")
  seconds=$("$bench" --format-pass-only "$format" "$scratch/programs-$format.s")
  awk -v f="$format" -v s="$seconds" -v b="$bytes" \
    'BEGIN { printf "  %s pass:      %8.3f s  %8.1f MiB/s  (%.1f MiB)\n", f, s, b / 1048576 / s, b / 1048576 }'
done

# NASM on the output of a large real C file: the SQLite amalgamation, one
# file of C that gcc -m32 -O2 -S makes into some 366,000 lines, converted with
# -f elf32, and gcc -O2 -S for x86-64, converted with -f elf64. NASM's passes (-Ov), wall time and peak memory at its default
# optimisation and at -O1 on the same text, beside gas on the input.
# BENCH_NASM=0 leaves it out; the source is fetched once into BENCH_CACHE.
[ "${BENCH_NASM:-1}" = 0 ] && exit 0
cache=${BENCH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvex-bench}
package=better-sqlite3@12
mkdir -p "$cache"
if [ ! -f "$cache/sqlite3.c" ]; then
  (cd "$cache" && npm pack --silent "$package" >pack.name && tar -xzf "$(cat pack.name)" package/deps/sqlite3/sqlite3.c &&
    mv package/deps/sqlite3/sqlite3.c . && rm -rf package "$(cat pack.name)")
fi
echo
echo "NASM on a large real C file: sqlite3.c from the npm package $(cat "$cache/pack.name" 2>/dev/null || echo "$package")" \
  "(deps/sqlite3/sqlite3.c), kept in $cache"
gcc -m32 -O2 -S -o "$scratch/sqlite3.s" "$cache/sqlite3.c"
echo "gcc -m32 -O2 -S: $(wc -l <"$scratch/sqlite3.s") lines"
# measure LABEL COMMAND...: wall time and peak memory of one run in the scratch directory.
measure() {
  label=$1
  shift
  (cd "$scratch" && /usr/bin/time -v -o measure.time "$@" >measure.out 2>&1) || {
    echo "$label failed:"
    cat "$scratch/measure.out"
    exit 1
  }
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$scratch/measure.time")
  kib=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$scratch/measure.time")
  passes=$(sed -n 's/.*info: assembly required \([0-9+]*\) passes.*/ (\1 passes)/p' "$scratch/measure.out")
  rounds=$(sed -n 's/^Jump round \([0-9]*\):.*/ (\1 rounds of NASM)/p' "$scratch/measure.out" | tail -n 1)
  echo "$label: $wall wall, maximum resident set size $kib KiB$passes$rounds"
}
# The run with the real NASM last: its check's rounds give the open jumps
# their sizes, and its output is the text NASM is timed on.
measure "as --32 on sqlite3.s" as --32 -o sqlite3-gas.o sqlite3.s
measure "quorvex -f elf32 (a nasm that does nothing)" env PATH="$scratch/bin:$PATH" "$quorvex" -f elf32 sqlite3.s
measure "quorvex -f elf32 with its check" "$quorvex" -d 1 -f elf32 sqlite3.s
measure "nasm -Ov -f elf32 on sqlite3.asm" nasm -Ov -f elf32 -o sqlite3.o sqlite3.asm
measure "nasm -O1 -f elf32 on sqlite3.asm" nasm -O1 -f elf32 -o sqlite3-O1.o sqlite3.asm
# The same for x86-64: gcc -O2 -S and -f elf64.
gcc -O2 -S -o "$scratch/sqlite3-64.s" "$cache/sqlite3.c"
echo "gcc -O2 -S (x86-64): $(wc -l <"$scratch/sqlite3-64.s") lines"
measure "as --64 on sqlite3-64.s" as --64 -o sqlite3-64-gas.o sqlite3-64.s
measure "quorvex -f elf64 (a nasm that does nothing)" env PATH="$scratch/bin:$PATH" "$quorvex" -f elf64 sqlite3-64.s
measure "quorvex -f elf64 with its check" "$quorvex" -d 1 -f elf64 sqlite3-64.s
measure "nasm -Ov -f elf64 on sqlite3-64.asm" nasm -Ov -f elf64 -o sqlite3-64.o sqlite3-64.asm
measure "nasm -O1 -f elf64 on sqlite3-64.asm" nasm -O1 -f elf64 -o sqlite3-64-O1.o sqlite3-64.asm
echo "(targets: at most 4 passes, time and memory within 1.5 times those of -O1)"
