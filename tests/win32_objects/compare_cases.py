#!/usr/bin/python3
"""Directive-level object equality for -f win32: each case is assembled by
mingw's GNU as and, converted by the real quorvex and assembled by the real
NASM, and the two COFF objects must agree on sections (kind, characteristics,
alignment, size, bytes), relocations and external symbols, read and compared
as the e2e suite does (tests/objects: view.py, differences.py).

The classes of difference the e2e suite lists for win32 (with their reasons,
tests/e2e/expected_differences.txt) hold here too. A case lists what else it
expects in lines "# differs: win32 ^KIND PATTERN || reason", the format of
that file (tests/objects/expected.py); every other difference fails the case,
and so does a line of the case that no longer matches anything.

Usage: compare_cases.py QUORVEX CASE.s..."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, ".."), os.path.join(HERE, "..", "e2e")]

import run_e2e  # noqa: E402
from objects.differences import differences  # noqa: E402
from objects.expected import classify, for_target, read_case_entries  # noqa: E402
from objects.view import nasm_spelling_to_gas, read_view  # noqa: E402

GAS = "i686-w64-mingw32-as"
OBJDUMP = "i686-w64-mingw32-objdump"
NOT_RUN = 77


def run(argv, folder):
    done = subprocess.run(argv, cwd=folder, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(argv)}: status {done.returncode}\n{done.stdout}{done.stderr}")
    return done.stdout + done.stderr


def compare_case(tool, case, folder, known):
    """The failures of one case, as lines."""
    stem = os.path.splitext(os.path.basename(case))[0]
    shutil.copy(case, os.path.join(folder, stem + ".s"))
    listed = for_target(read_case_entries(case, run_e2e.OBJECT_KINDS), "win32")
    # The case's own directory after the copy's, for the files it includes.
    includes = ["-I", os.path.dirname(os.path.abspath(case))]
    run([GAS, *includes, "-o", stem + ".gas.o", stem + ".s"], folder)
    said = run([tool, "-f", "win32", *includes, stem + ".s"], folder)
    run(["nasm", "-f", "win32", "-o", stem + ".nasm.o", stem + ".asm"], folder)
    failures = [f"the tool warned: {line}" for line in said.splitlines() if "WARNING" in line]
    paths = (os.path.join(folder, stem + ".gas.o"), os.path.join(folder, stem + ".nasm.o"))
    found = differences(read_view(paths[0]), read_view(paths[1], nasm_spelling_to_gas), paths, OBJDUMP)
    unexplained, _ = classify(found, known)
    failures += [f"unlisted: {line}" for line in classify(unexplained, listed)[0]]
    failures += [f"listed but not found: {e.pattern.pattern}" for e in listed
                 if not any(e.pattern.search(line) for line in found)]
    return failures


def main():
    tool, cases = sys.argv[1], sys.argv[2:]
    missing = [program for program in (GAS, OBJDUMP, "nasm") if shutil.which(program) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not on PATH")
        return NOT_RUN
    known = run_e2e.expected_entries("win32")
    failed = 0
    for case in cases:
        with tempfile.TemporaryDirectory() as folder:
            try:
                failures = compare_case(os.path.abspath(tool), case, folder, known)
            except RuntimeError as error:
                failures = [str(error)]
        name = os.path.basename(case)
        if failures:
            failed += 1
            print(f"FAIL {name}:\n    " + "\n    ".join(failures))
        else:
            print(f"ok   {name}")
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
