#!/usr/bin/python3
"""Holds the table of reserved names against NASM itself: every word of the
table, and a mixed-case spelling of some of them, must be one that NASM
refuses or reads otherwise as a name and takes as "$NAME"; a sample of names
outside the table must be plain names to NASM, and outside the table by
is_nasm_reserved too."""

import argparse
import concurrent.futures
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

from probe_names import is_reserved

# Names a C program has, near misses of NASM's words, and words of other
# assemblers that NASM takes as plain names.
EVERYDAY_NAMES = [
    "main", "printf", "counter", "buffer", "value", "total", "result", "data", "text", "bss",
    "st", "org", "mod", "label", "offset", "flat", "proc", "endp", "dup", "_foo", "LC0", "L5",
    "_L5", "x", "i", "n", "eaxx", "addx", "gsx", "st8", "xmm32", "k8", "bytes", "words",
    "dwords", "nears", "fars", "global_count", "extern_table", "section_name", "times_two",
    "equal", "movement", "pushed", "popular", "lock_count", "repeat", "__main", "_start",
]


def words_of(printer, *names):
    done = subprocess.run([printer, *names], capture_output=True, text=True, check=True)
    return done.stdout.split("\n")[:-1]


def mixed_case(word):
    return "".join(c.upper() if i % 2 else c for i, c in enumerate(word))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--printer", required=True, help="the print_reserved executable")
    arguments = parser.parse_args()

    table = words_of(arguments.printer)
    reserved = table + [mixed_case(word) for word in table[::10]]
    outside = EVERYDAY_NAMES + [f"q_{word}" for word in table[::25]] + [f"{word}_q" for word in table[::25]]

    failures = []
    answers = dict(line.split(" ", 1)[::-1] for line in words_of(arguments.printer, *reserved, *outside))
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        verdicts = dict(zip(reserved + outside, pool.map(is_reserved, reserved + outside)))
    for word in reserved:
        if answers[word] != "1":
            failures.append(f"{word}: is_nasm_reserved says no")
        if verdicts[word] is not True:
            failures.append(f"{word}: NASM takes it as a plain name" if verdicts[word] is False
                            else f"{word}: NASM refuses it also as $NAME")
    for word in outside:
        if answers[word] != "0":
            failures.append(f"{word}: is_nasm_reserved says yes, but it is outside the table")
        if verdicts[word] is not False:
            failures.append(f"{word}: NASM reserves it, but it is outside the table")

    for failure in failures:
        print(failure)
    print(f"{len(reserved)} reserved and {len(outside)} plain names held against NASM: "
          f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
