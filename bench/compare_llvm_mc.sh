#!/bin/sh
# Times llvm-mc's AT&T-to-Intel printer and the quorvex conversion pass on the
# same file and prints the ratio.
#   sh bench/compare_llvm_mc.sh FILE.s [BENCH_CONVERT]
# Lines that llvm-mc rejects are taken out first, and both are then timed on
# the filtered file. LLVM_MC names another llvm-mc; REPEAT sets the runs (best
# of them counts, default 3).
set -eu
input=$1
bench=${2:-build/bench/bench/bench_convert}
llvm_mc=${LLVM_MC:-llvm-mc}
repeat=${REPEAT:-3}
command -v "$llvm_mc" >/dev/null || { echo "compare_llvm_mc: $llvm_mc not found (package llvm)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
timed="$input"

llvm_mc_run() {
  "$llvm_mc" -triple=i686-w64-windows-gnu --output-asm-variant=1 "$1" -o /dev/null
}

# Drop the lines llvm-mc reports as errors, a few rounds at most.
round=0
while ! llvm_mc_run "$timed" 2>"$scratch/errors"; do
  round=$((round + 1))
  [ "$round" -le 5 ] || { echo "compare_llvm_mc: llvm-mc keeps failing" >&2; cat "$scratch/errors" >&2; exit 1; }
  grep -o ':[0-9]*:[0-9]*: error' "$scratch/errors" | cut -d: -f2 | sort -un >"$scratch/bad_lines"
  echo "llvm-mc rejects $(wc -l <"$scratch/bad_lines") lines; they are left out for both tools"
  awk 'NR == FNR { bad[$1] = 1; next } !(FNR in bad)' "$scratch/bad_lines" "$timed" >"$scratch/filtered.$round.s"
  timed="$scratch/filtered.$round.s"
done

# The pass first: llvm-mc takes gigabytes on a large file (15 GiB on 64 MiB
# here), and the machine is slower for a while after it hands them back.
pass=$("$bench" --pass-only "$timed" --repeat "$repeat")

now() { date +%s.%N; }
best=""
i=0
while [ "$i" -lt "$repeat" ]; do
  start=$(now)
  llvm_mc_run "$timed"
  end=$(now)
  best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; if (b == "" || t < b) b = t; printf "%.4f", b }')
  i=$((i + 1))
done
size=$(wc -c <"$timed")

awk -v size="$size" -v mc="$best" -v pass="$pass" 'BEGIN {
  mib = size / 1048576
  printf "file:            %d bytes (%.1f MiB)\n", size, mib
  printf "llvm-mc:         %8.3f s  %8.1f MiB/s\n", mc, mib / mc
  printf "quorvex pass:    %8.3f s  %8.1f MiB/s\n", pass, mib / pass
  printf "ratio:           %8.1f x  (target at least 25)\n", mc / pass
}'
