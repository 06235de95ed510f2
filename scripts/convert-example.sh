#!/bin/sh
# Builds quorvex and converts examples/hello.s into examples/hello.asm with the real NASM.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh
need_packages $BUILD_PACKAGES nasm

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"

cd examples
../build/release/quorvex hello.s
echo "---- examples/hello.asm ----"
cat hello.asm
