#!/bin/sh
# Builds quorvex and converts the bundled examples with the real NASM:
# examples/hello.s in the default mode, examples/hello_elf32.s (what
# "gcc -m32 -O2 -S" writes for a small C program) with -f elf32 and
# examples/hello_elf64.s (the same by "gcc -O2 -S" for x86-64) with -f elf64,
# which NASM then assembles and gcc links and runs.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh
need_packages $BUILD_PACKAGES nasm gcc-multilib

# No profile-guided training here: the example wants a quick build.
cmake -S . -B build/example -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF -DQUORVEX_PGO=OFF >/dev/null
cmake --build build/example -j "$(nproc)"

cd examples
../build/example/quorvex hello.s
echo "---- examples/hello.asm ----"
cat hello.asm

../build/example/quorvex -f elf32 hello_elf32.s
echo "---- examples/hello_elf32.asm (from the %line mark on) ----"
sed -n '/^%line/,$p' hello_elf32.asm
nasm -f elf32 -o hello_elf32.o hello_elf32.asm
gcc -m32 -o hello_elf32 hello_elf32.o
echo "---- examples/hello_elf32, assembled by NASM and linked ----"
./hello_elf32

../build/example/quorvex -f elf64 -o hello_elf64.o hello_elf64.s
echo "---- examples/hello_elf64.asm (from the %line mark on), its object kept by -o ----"
sed -n '/^%line/,$p' hello_elf64.asm
gcc -o hello_elf64 hello_elf64.o
echo "---- examples/hello_elf64, assembled by NASM in the check and linked ----"
./hello_elf64
