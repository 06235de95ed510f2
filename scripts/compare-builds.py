#!/usr/bin/env python3
"""Holds two builds of quorvex against each other on every input the project
has: each .s file of the tests, the fuzz seeds, the examples and the
benchmark's generated inputs, and the -S output of GCC, clang and mingw for
each end-to-end program, converted in every mode (default NASM, -t, -f elf32,
-f win32). For each run it compares the written .asm, the messages and the
exit status, and prints every input whose runs differ.

    python3 scripts/compare-builds.py BEFORE/quorvex AFTER/quorvex [--bench BENCH_CONVERT]

A change of structure must print "0 differ"."""

import argparse
import concurrent.futures
import itertools
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MODES = (("default", ()), ("tasm", ("-t",)), ("elf32", ("-f", "elf32")), ("win32", ("-f", "win32")))
OPTIMISATIONS = ("-O0", "-O2")
COMPILERS = (
    ("gcc", ("gcc", "-m32")),
    ("clang", ("clang", "-m32")),
    ("mingw", ("i686-w64-mingw32-gcc",)),
    ("clang-mingw", ("clang", "--target=i686-w64-windows-gnu")),
)
SCRATCH = re.compile(r"(qvx[a-z-]*)\.[A-Za-z0-9]{6}")


def fuzz_seed_text(path):
    """A seed's first byte picks the mode; the rest is the input."""
    return path.read_bytes()[1:]


def bundled_inputs(work):
    inputs = []
    for path in sorted(itertools.chain(ROOT.glob("tests/**/*.s"), ROOT.glob("examples/*.s"))):
        inputs.append((str(path.relative_to(ROOT)), path.read_bytes()))
    for path in sorted((ROOT / "fuzz/corpus/convert").glob("*")):
        inputs.append((str(path.relative_to(ROOT)), fuzz_seed_text(path)))
    for path in sorted((ROOT / "fuzz/regressions/convert").glob("*")):
        inputs.append((str(path.relative_to(ROOT)), fuzz_seed_text(path)))
    return inputs


def compiled_inputs(work):
    sources = sorted((ROOT / "tests/e2e/c").rglob("*.c"))
    inputs = []
    jobs = []
    for source, (name, compiler), optimisation in itertools.product(sources, COMPILERS, OPTIMISATIONS):
        if shutil.which(compiler[0]) is None:
            continue
        out = work / "compiled" / f"{source.stem}-{name}{optimisation}.s"
        out.parent.mkdir(parents=True, exist_ok=True)
        command = [*compiler, optimisation, "-S", "-o", str(out), str(source)]
        jobs.append((f"{source.relative_to(ROOT)} {name} {optimisation}", command, out))
    for label, command, out in jobs:
        if subprocess.run(command, stderr=subprocess.DEVNULL).returncode == 0:
            inputs.append((label, out.read_bytes()))
    return inputs


def generated_inputs(bench, work):
    inputs = []
    for option in ("--generate", "--generate-elf"):
        out = work / f"generated{option}.s"
        if subprocess.run([bench, option, str(out), "1"], stdout=subprocess.DEVNULL).returncode == 0:
            inputs.append((f"bench {option} 1 MiB", out.read_bytes()))
    return inputs


def run(tool, text, flags, work):
    work.mkdir(parents=True)
    (work / "in.s").write_bytes(text)
    result = subprocess.run([tool, *flags, "in.s"], cwd=work, capture_output=True, timeout=600)
    output = work / "in.asm"
    written = output.read_bytes() if output.exists() else None
    messages = SCRATCH.sub(r"\1.XXXXXX", (result.stdout + result.stderr).decode(errors="replace"))
    shutil.rmtree(work)
    return result.returncode, messages, written


def compare(before, after, label, text, work):
    differences = []
    for mode, flags in MODES:
        old = run(before, text, flags, work / "before" / mode)
        new = run(after, text, flags, work / "after" / mode)
        if old != new:
            what = [name for name, a, b in zip(("status", "messages", "output"), old, new) if a != b]
            differences.append(f"{label} [{mode}]: {', '.join(what)} differ")
    return differences


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--bench", help="bench_convert, for its generated inputs")
    args = parser.parse_args()
    before, after = os.path.abspath(args.before), os.path.abspath(args.after)
    with tempfile.TemporaryDirectory() as scratch:
        work = Path(scratch)
        inputs = bundled_inputs(work) + compiled_inputs(work)
        if args.bench:
            inputs += generated_inputs(args.bench, work)
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            futures = [pool.submit(compare, before, after, label, text, work / f"run{i}")
                       for i, (label, text) in enumerate(inputs)]
            differences = [line for future in futures for line in future.result()]
    for line in differences:
        print(line)
    runs = len(inputs) * len(MODES)
    print(f"{len(inputs)} inputs, {runs} runs, {len(differences)} differ")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
