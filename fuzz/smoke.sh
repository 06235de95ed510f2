#!/bin/sh
# Builds the fuzz targets with clang in build/fuzz and runs each one briefly
# from its seeds (and from every input that once broke it). A finding fails the
# run and is kept in build/fuzz/findings/.
set -eu
cd "$(dirname "$0")/.."
build=build/fuzz
runs=${FUZZ_SMOKE_RUNS:-20000}

cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_FUZZ=ON -DQUORVEX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target convert_fuzzer externs_fuzzer

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
mkdir -p "$build/findings"
for target in convert externs; do
  mkdir "$scratch/$target"
  seeds="fuzz/corpus/$target"
  [ -d "fuzz/regressions/$target" ] && seeds="$seeds fuzz/regressions/$target"
  echo "fuzz smoke: ${target}_fuzzer, $runs runs"
  # The first folder takes the new inputs, so the seeds stay as they are.
  # shellcheck disable=SC2086
  "$build/fuzz/${target}_fuzzer" -runs="$runs" -max_total_time=25 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="fuzz/$target.dict" -artifact_prefix="$build/findings/${target}-" \
    "$scratch/$target" $seeds
done
echo "fuzz smoke: no findings"
