#!/usr/bin/python3
"""GNU as's own i386 test files against quorvex -f elf32: hand-written
assembly, every instruction form gas knows.

The files come from Debian's binutils-source tarball, gas/testsuite/gas/i386,
extracted once into the build tree. A file takes part when it is for 32-bit
code in AT&T syntax, by a rule on its name and text (not an x86-64 file; no
.intel_syntax, .code16, .code64, .arch, .insn or {...} pseudo-prefix), and
"as --32" assembles it without a word. Each is converted by the real tool and
assembled by NASM, and the two objects are compared as the e2e suite's
objects part compares them (tests/objects); a difference or a refusal that
expected_differences.txt (the e2e format) does not list fails, and so does an
entry that lists nothing.

    run_gas_suite.py --tool build/dev/quorvex --tree build/dev/tests/gas_suite

The last lines count the files, the equal ones and the ones each entry
explained; the status is 0 when nothing failed, 1 otherwise, and 77 (ctest's
"skipped") when the tarball is missing outside CI."""

import argparse
import concurrent.futures
import dataclasses
import os
import re
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from objects.expected import classify, for_target, read_expected, stale  # noqa: E402
import run_e2e  # noqa: E402
from steps import Refusal, StepError  # noqa: E402
from targets import TARGETS  # noqa: E402

TARBALL = "/usr/src/binutils/binutils-2.40.tar.xz"
MEMBER = "binutils-2.40/gas/testsuite/gas/i386"
EXPECTED = os.path.join(HERE, "expected_differences.txt")
NOT_RUN = 77
# The kinds of difference line, the e2e objects part's and "rejected": a
# conversion whose NASM source NASM refuses (the tool's status 2), as the
# first error NASM gave or its word for an instruction it took for a label,
# "rejected i386/FILE.s: nasm: error: ...".
KINDS = (*run_e2e.OBJECT_KINDS, "rejected")
NASM_ERROR = re.compile(r"WARNING: (nasm: (?:error: .*|warning: label alone on a line without a colon.*))")
# What puts a file outside 32-bit AT&T code: another syntax, another code
# size, a chosen instruction set, raw encodings, or an encoding prefix in
# braces ({vex3}, {disp32}, {evex}) and the decorations of that family.
OTHER_CODE_NAME = re.compile(r"x86[-_]64")
OTHER_CODE_TEXT = re.compile(r"\.intel_syntax|\.code16|\.code64|\.arch\b|\.insn\b|\{[\w:]+\}", re.IGNORECASE)


def entries_listed():
    return for_target(read_expected(EXPECTED, KINDS), "elf32")


def extract(tree):
    """The folder of gas's i386 files under tree, extracted on the first run."""
    folder = os.path.join(tree, MEMBER)
    if not os.path.isdir(folder):
        os.makedirs(tree, exist_ok=True)
        subprocess.run(["tar", "-xJf", TARBALL, "-C", tree, MEMBER], check=True)
    return folder


def taken(folder, name):
    """Whether the file is 32-bit AT&T code that gas assembles without a word."""
    if not name.endswith(".s") or OTHER_CODE_NAME.search(name):
        return False
    with open(os.path.join(folder, name), encoding="latin-1") as text:
        if OTHER_CODE_TEXT.search(text.read()):
            return False
    done = subprocess.run(["as", "--32", "-o", os.devnull, name], cwd=folder, capture_output=True)
    return done.returncode == 0 and not done.stdout and not done.stderr


def compare(tool, source_folder, work, name):
    """(name, passed, message, entries used) of one file, in a folder of its own."""
    own = os.path.join(work, name[:-2])
    shutil.rmtree(own, ignore_errors=True)
    os.makedirs(own)
    assembly = os.path.join(own, name)
    shutil.copyfile(os.path.join(source_folder, name), assembly)
    # A file may .include its neighbours: gas and the tool find them where the file was.
    target = dataclasses.replace(TARGETS["elf32"], gas=(*TARGETS["elf32"].gas, "-I", source_folder),
                                 tool_options=("-I", source_folder))
    entries = entries_listed()
    try:
        passed, message, _, used = run_e2e.compare_file(tool, target, entries, assembly, needs_symbols=False)
    except Refusal as refusal:
        _, passed, message, _, used = run_e2e.judged(name, run_e2e.refusal_line("i386", assembly, refusal), entries)
    except StepError as error:
        rejected = NASM_ERROR.search(str(error))
        if rejected is None:
            return name, False, str(error), set()
        line = f"rejected i386/{name}: {rejected.group(1)}"
        unexplained, used = classify([line], entries)
        passed, message = not unexplained, line if unexplained else f"listed rejection: {line}"
    return name, passed, message, used


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", required=True, help="the quorvex executable")
    parser.add_argument("--tree", required=True, help="the folder the tarball's files are extracted into")
    parser.add_argument("--file", action="append", help="run only this file (again for more)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)
    if not os.path.exists(TARBALL):
        print(f"NOT RUN: {TARBALL} is missing (Debian's binutils-source)")
        return 1 if os.environ.get("CI") == "true" else NOT_RUN
    tree = os.path.abspath(args.tree)
    source_folder = extract(tree)
    work = os.path.join(tree, "work")
    names = sorted(os.listdir(source_folder))
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        chosen = [n for n, ok in zip(names, pool.map(lambda n: taken(source_folder, n), names)) if ok]
        if args.file:
            chosen = [n for n in chosen if n in args.file]
        results = list(pool.map(lambda n: compare(tool, source_folder, work, n), chosen))

    entries = entries_listed()
    failed, used_by = 0, {}
    for name, passed, message, used in results:
        for line in used:
            used_by.setdefault(line, []).append(name)
        if not passed:
            failed += 1
            print(f"FAIL {name}: {message}", flush=True)
    if not args.file:
        for entry in stale(entries, set(used_by), KINDS):
            failed += 1
            print(f"FAIL stale entry at expected_differences.txt:{entry.line} matches no difference: "
                  f"{entry.pattern.pattern}")
    listed = [message for _, passed, message, used in results if passed and used]
    refused = sum(message.startswith("listed refusal") for message in listed)
    rejected = sum(message.startswith("listed rejection") for message in listed)
    equal = sum(passed and not used for _, passed, _, used in results)
    print(f"\n{len(chosen)} of gas's i386 files taken: {equal} equal, {len(listed) - refused - rejected} equal but for"
          f" listed differences, {refused} listed refusals, {rejected} listed rejections by NASM; the files each"
          " entry explains:")
    for entry in entries:
        files = sorted(set(used_by.get(entry.line, ())))
        print(f"  {len(files):4d}  line {entry.line}: {entry.reason}")
    print(f"\n{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
