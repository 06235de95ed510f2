#!/usr/bin/python3
"""Differential test: GNU as reads the AT&T lines, quorvex converts them, NASM
assembles the result, and the bytes of every line must be equal, unless the
line is a listed difference."""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from line_bytes import relocs_match
from sides import UnitError, build_unit, check_fobj, first_word

HERE = os.path.dirname(os.path.abspath(__file__))
# The compilers whose output the tool meets: mingw for Windows, and GCC for
# Linux with position-independent code off (that has a mode of its own).
COMPILERS = {
    "mingw": ["i686-w64-mingw32-gcc"],
    "linux": ["gcc", "-m32", "-fno-pic"],
}
# No alignment padding inside the code: GNU as pads with long NOPs while the
# tool leaves ".p2align" as a comment, which would move every later jump.
NO_PADDING = ["-fno-align-functions", "-fno-align-jumps", "-fno-align-loops", "-fno-align-labels"]
OPTIMISATIONS = {
    "-O0": ["-O0"],
    "-O2": ["-O2", *NO_PADDING],
    "-O3 sse": ["-O3", "-msse2", "-mfpmath=sse", *NO_PADDING],
    "-O2 haswell": ["-O2", "-march=haswell", *NO_PADDING],
}


@dataclass
class Unit:
    name: str
    lines: list
    compiled: bool
    set_aside: list = field(default_factory=list)  # (line, reason) kept out of both sides


def read_case_table(path):
    """Groups of AT&T lines: "== name" opens a group, "--" lines are remarks."""
    units = []
    for raw in open(path, encoding="latin-1"):
        line = raw.rstrip("\n")
        if line.startswith("=="):
            units.append(Unit(f"cases: {line[2:].strip()}", [], False))
        elif line.strip() and not line.startswith("--"):
            units[-1].lines.append(line)
    return units


def operand_count(line):
    """The operands of an instruction line: its commas outside parentheses, plus one."""
    words = line.split(None, 1)
    if len(words) < 2 or words[0].startswith("."):
        return 0
    depth, commas = 0, 0
    for c in words[1]:
        depth += (c == "(") - (c == ")")
        commas += c == "," and depth == 0
    return commas + 1


# Lines of compiler output that the default mode refuses by its own rules; they
# are kept out of both sides, so that the rest of their file is compared.
def reasons_to_set_aside(lines):
    """Line index -> reason."""
    defined = {line.strip()[:-1] for line in lines if line.strip().endswith(":")}
    reasons = {}
    for index, line in enumerate(lines):
        words = line.split()
        if operand_count(line) > 3:
            reasons[index] = "the default mode stops at a fourth operand (status 100)"
        elif len(words) == 2 and words[0] == ".globl" and words[1] not in defined:
            # GCC for Linux declares the libgcc helpers it calls (__divdi3).
            reasons[index] = ("a .globl of a name the file never defines: the assembler loop also "
                              "declares it extern, and NASM breaks on a name that is both")
    return reasons


def compile_c(source, compiler, flags, folder, tag):
    out = os.path.join(folder, f"{os.path.basename(source)}.{tag}.s")
    subprocess.run([*compiler, "-S", *flags, "-o", out, source], check=True)
    with open(out, encoding="latin-1") as text:
        return [line.rstrip("\n") for line in text]


def read_expected(path):
    """Line text -> reason; entries are "AT&T line  ||  reason", "--" lines are
    remarks, and "WORD *" stands for every line whose first word is WORD."""
    expected = {}
    for raw in open(path, encoding="latin-1"):
        line = raw.rstrip("\n")
        if not line.strip() or line.startswith("--"):
            continue
        text, _, reason = line.partition("||")
        expected[text.strip()] = reason.strip()
    return expected


ST_ZERO = re.compile(r"%st\(0\)")


def decode(byte_strings, folder):
    """objdump's reading of each byte string: the instructions without their
    addresses and bytes, %st(0) spelt %st."""
    paths = []
    for number, data in enumerate(byte_strings):
        path = os.path.join(folder, f"decode{number}.bin")
        with open(path, "wb") as out:
            out.write(data)
        paths.append(path)
    if not paths:
        return []
    done = subprocess.run(["objdump", "-D", "-b", "binary", "-m", "i386", *paths],
                          capture_output=True, text=True)
    texts = {path: [] for path in paths}
    current = None
    for line in done.stdout.splitlines():
        if line.endswith("file format binary"):
            current = line.split(":")[0]
            continue
        fields = line.split("\t")
        if current in texts and len(fields) >= 3 and fields[0].strip().endswith(":"):
            texts[current].append(ST_ZERO.sub("%st", " ".join(fields[2].split())))
    return [" ; ".join(texts[path]) for path in paths]


@dataclass
class Verdict:
    unit: str
    number: int
    line: str
    state: str       # "match", "equivalent", "differ", "error"
    detail: str = ""


def tool_text(chunk):
    if chunk is None:
        return "(no output: the label of this line is missing, the line before took it)"
    return " | ".join(repr(text) for text in chunk[1:] if text.strip()) or "(nothing)"


def judge_unit(unit, tool):
    with tempfile.TemporaryDirectory(prefix="qvxdiff") as folder:
        try:
            gas_lines, nasm_lines, chunks, dropped = build_unit(unit, tool, folder)
        except (UnitError, subprocess.CalledProcessError) as error:
            return [Verdict(unit.name, 0, "(whole unit)", "error", str(error))], None
        fobj = check_fobj(unit, tool, folder) if unit.compiled else None

        verdicts, undecided = [], []
        for index, line in enumerate(unit.lines):
            gas, nasm = gas_lines[index], nasm_lines[index]
            shown = f"  as:    {gas.shown()}\n"
            if index in dropped:
                detail = f"{shown}  nasm:  error: {dropped[index]}\n  tool:  {tool_text(chunks[index])}"
                verdicts.append(Verdict(unit.name, index + 1, line, "error", detail))
                continue
            if nasm is None:
                detail = f"{shown}  tool:  {tool_text(chunks[index])}"
                verdicts.append(Verdict(unit.name, index + 1, line, "error", detail))
                continue
            detail = f"{shown}  nasm:  {nasm.shown()}\n  tool:  {tool_text(chunks[index])}"
            if gas.matches(nasm):
                verdicts.append(Verdict(unit.name, index + 1, line, "match"))
                continue
            verdict = Verdict(unit.name, index + 1, line, "differ", detail)
            verdicts.append(verdict)
            is_instruction = not first_word(line).startswith(".")
            if is_instruction and relocs_match(gas.relocs, nasm.relocs) and gas.section == nasm.section:
                undecided.append((verdict, gas.data, nasm.data))

        readings = decode([data for _, a, b in undecided for data in (a, b)], folder)
        for number, (verdict, _, _) in enumerate(undecided):
            as_reading, nasm_reading = readings[2 * number], readings[2 * number + 1]
            if as_reading == nasm_reading and "(bad)" not in as_reading:
                verdict.state = "equivalent"
                verdict.detail += f"\n  both decode to: {as_reading}"
            else:
                verdict.detail += f"\n  objdump: as {as_reading!r}, nasm {nasm_reading!r}"
        return verdicts, fobj


def units_to_run(arguments, scratch):
    units = read_case_table(arguments.cases)
    for source in sorted(os.listdir(arguments.c_dir)):
        if not source.endswith(".c"):
            continue
        path = os.path.join(arguments.c_dir, source)
        for target, compiler in COMPILERS.items():
            for number, (level, flags) in enumerate(OPTIMISATIONS.items()):
                lines = compile_c(path, compiler, flags, scratch, f"{target}{number}")
                reasons = reasons_to_set_aside(lines)
                kept = [line for index, line in enumerate(lines) if index not in reasons]
                aside = [(lines[index], reason) for index, reason in reasons.items()]
                units.append(Unit(f"{source} {target} {level}", kept, True, aside))
    return units


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", required=True, help="the quorvex executable")
    parser.add_argument("--cases", default=os.path.join(HERE, "cases.txt"))
    parser.add_argument("--c-dir", default=os.path.join(HERE, "c"))
    parser.add_argument("--expected", default=os.path.join(HERE, "expected_differences.txt"))
    parser.add_argument("--verbose", action="store_true", help="show listed differences too")
    arguments = parser.parse_args()
    tool = os.path.abspath(arguments.tool)
    expected = read_expected(arguments.expected)

    with tempfile.TemporaryDirectory(prefix="qvxdiffc") as scratch:
        units = units_to_run(arguments, scratch)
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
            results = list(pool.map(lambda unit: judge_unit(unit, tool), units))

    failures = []
    listed_seen = {}
    matched = equivalent = listed = compared = 0
    for unit, (verdicts, fobj) in zip(units, results):
        if fobj:
            failures.append(f"FOBJ {unit.name}: {fobj}")
        for line, reason in unit.set_aside:
            compared += 1
            listed += 1
            if arguments.verbose:
                print(f"SET ASIDE {unit.name}: {line.strip()!r} ({reason})")
        for verdict in verdicts:
            compared += 1
            key = verdict.line.strip()
            where = f"{verdict.unit} line {verdict.number}: {verdict.line.strip()!r}"
            if verdict.state in ("match", "equivalent"):
                matched += 1
                equivalent += verdict.state == "equivalent"
                listed_seen.setdefault(key, False)
                if arguments.verbose and verdict.state == "equivalent":
                    print(f"EQUIVALENT {where}\n{verdict.detail}")
                continue
            pattern = f"{first_word(key)} *"
            if pattern in expected:
                key = pattern
            if key in expected:
                listed += 1
                listed_seen[key] = True
                if arguments.verbose:
                    print(f"LISTED {where} ({expected[key]})\n{verdict.detail}")
                continue
            label = "DIFFERENCE" if verdict.state == "differ" else "ERROR"
            failures.append(f"{label} {where}\n{verdict.detail}")

    stale = [key for key in expected if not listed_seen.get(key)]
    for key in stale:
        state = "now matches" if key in listed_seen else "is in no case"
        failures.append(f"STALE listed difference {key!r} {state}: remove it from "
                        f"{os.path.basename(arguments.expected)}")

    for failure in failures:
        print(failure)
    print(f"{compared} source lines compared: {matched} match "
          f"({equivalent} of them by an equivalent encoding), {listed} listed differences, "
          f"{compared - matched - listed} unexpected; {len(stale)} stale listed entries")
    passed = matched + listed
    print(f"{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
