#!/bin/sh
# Builds the fuzz targets with clang in build/fuzz (or FUZZ_BUILD) and runs each
# one briefly from its seeds (and from every input that once broke it), then the
# conversion target once more from the modern modes' seeds alone, so that their
# pass gets runs of its own. A finding fails the run and is kept in
# build/fuzz/findings/.
set -eu
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build/fuzz}
runs=${FUZZ_SMOKE_RUNS:-20000}

cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_FUZZ=ON -DQUORVEX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target convert_fuzzer externs_fuzzer

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
mkdir -p "$build/findings"
# The modern modes' seeds ("modern-*", their first byte picks the format).
mkdir "$scratch/modern-seeds"
cp fuzz/corpus/convert/modern-* "$scratch/modern-seeds/"
for run in convert externs convert:modern; do
  target=${run%%:*}
  mkdir "$scratch/$run"
  seeds="fuzz/corpus/$target"
  [ -d "fuzz/regressions/$target" ] && seeds="$seeds fuzz/regressions/$target"
  [ "$run" = convert:modern ] && seeds="$scratch/modern-seeds"
  echo "fuzz smoke: ${target}_fuzzer ($run), $runs runs"
  # The first folder takes the new inputs, so the seeds stay as they are.
  # shellcheck disable=SC2086
  "$build/fuzz/${target}_fuzzer" -runs="$runs" -max_total_time=25 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="fuzz/$target.dict" -artifact_prefix="$build/findings/${target}-" \
    "$scratch/$run" $seeds
done
echo "fuzz smoke: no findings"
