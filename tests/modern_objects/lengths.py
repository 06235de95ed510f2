#!/usr/bin/python3
"""quorvex's instruction length bounds held against gas's encoding: for every
instruction line of the cases (and of the e2e C programs compiled to
assembly at a few options), the bytes gas's listing shows for the line must
lie within the bound quorvex gives its statements. Prints the share of lines
whose bound is exact.

Usage: lengths.py PRINT_LENGTHS [--elf32|--win32|--elf64] CASE.s... [--programs DIR]...

A --programs folder ending in _x86_64 holds programs of x86-64 alone."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

GAS = {"elf32": ["as", "--32"], "win32": ["i686-w64-mingw32-as"], "elf64": ["as", "--64"]}
COMPILERS = {"elf32": [["gcc", "-m32"], ["clang", "-m32"]], "win32": [["i686-w64-mingw32-gcc"]],
             "elf64": [["gcc"], ["clang"]]}
OPTIONS = [["-O0"], ["-O2"], ["-Os"], ["-O2", "-fPIC"]]
# x86-64 code is also read with the wider instruction sets compilers pick.
MORE_OPTIONS = {"elf64": [["-O3", "-march=haswell"], ["-O2", "-march=skylake-avx512"], ["-O2", "-fno-pie"],
                          ["-O0", "-fno-pie"], ["-O2", "-fcf-protection=full"]]}
FIRST_LINE = re.compile(r"^\s*(\d+) ([0-9a-f]{4,8}) ([0-9A-F]+)")
MORE_LINE = re.compile(r"^\s*(\d+)\s+([0-9A-F]+)\s*$")
LABEL = re.compile(r"^\s*(?:[A-Za-z_.$@][\w.$@]*|\d+)\s*:")
PREFIXES = {"lock", "rep", "repe", "repz", "repne", "repnz", "data16", "data32", "notrack", "bnd",
            "cs", "ds", "es", "fs", "gs", "ss", "xacquire", "xrelease"}


def listing_bytes(gas, path, work):
    """Bytes gas puts out for each line of path, by line number."""
    listing = os.path.join(work, "listing")
    # This GNU as does not know clang's address-significance tables, which hold no bytes.
    gas_input = os.path.join(work, "gas.s")
    with open(path, encoding="latin-1") as f:
        text = re.sub(r"^\s*\.addrsig.*$", "", f.read(), flags=re.M)
    with open(gas_input, "w", encoding="latin-1") as to:
        to.write(text)
    source_lines = text.split("\n")
    # From the case's directory, where its .include and .incbin find their files.
    subprocess.run(gas + ["-aln=" + listing, "-o", os.path.join(work, "gas.o"), gas_input], check=True,
                   capture_output=True, cwd=os.path.dirname(os.path.abspath(path)))
    counts = {}
    own = False  # the last numbered line is one of path's, not of a file it includes
    with open(listing, errors="replace") as f:
        for line in f:
            m = FIRST_LINE.match(line)
            if m:
                number = int(m.group(1))
                listed = line.rstrip("\n").split("\t", 1)[1] if "\t" in line else ""
                own = number <= len(source_lines) and listed == source_lines[number - 1]
            elif not ("\t" not in line and MORE_LINE.match(line)):
                continue
            else:
                m = MORE_LINE.match(line)
            if own:
                number = int(m.group(1))
                counts[number] = counts.get(number, "") + m.groups()[-1]
    return counts


# A name .set, .equ, .equiv or = gives a value: from there on the pass sizes
# an operand naming it by the value, which a statement read alone does not have.
VALUE_NAME = re.compile(r"^\s*(?:\.(?:set|equ|equiv)\s+([A-Za-z_.$][\w.$]*)\s*,|([A-Za-z_.$][\w.$]*)\s*=[^=])")
WORD = re.compile(r"[A-Za-z_.$][\w.$]*")


def instruction_lines(path):
    """(line number, statements) for each line made of instruction statements
    alone that names no symbol given a value above it."""
    valued = set()
    with open(path, errors="replace") as f:
        for number, line in enumerate(f, 1):
            for a, b in VALUE_NAME.findall(line):
                valued.add(a or b)
            if any(c in line for c in "\"'/*\\") or line.lstrip().startswith("#"):
                continue
            text = line.split("#", 1)[0]
            while True:
                m = LABEL.match(text)
                if not m:
                    break
                text = text[m.end():]
            statements = [s.strip() for s in text.split(";") if s.strip()]
            if not statements or any(s.startswith(".") or "=" in s for s in statements):
                continue
            if valued and any(word.lstrip("$") in valued for word in WORD.findall(text)):
                continue
            yield number, statements


def bounds(tool, form, statements):
    if not statements:
        return []
    run = subprocess.run([tool, form], input="\n".join(statements) + "\n", capture_output=True, text=True,
                         check=True)
    return [None if line == "-" else tuple(map(int, line.split())) for line in run.stdout.splitlines()]


def check_file(tool, form, path, work, failures):
    lines = list(instruction_lines(path))
    flat = [s for _, statements in lines for s in statements]
    results = iter(bounds(tool, form, flat))
    counts = listing_bytes(GAS[form], path, work)
    checked = exact = 0
    for number, statements in lines:
        got = [next(results) for _ in statements]
        if any(g is None for g in got) or number not in counts:
            continue
        least = sum(g[0] for g in got)
        most = sum(g[1] for g in got)
        encoded = len(counts[number]) // 2
        if form == "win32" and encoded > most and set(counts[number][2 * most:].upper()) <= set("90"):
            # gas pads a COFF section's end with no-ops, which the listing shows on its last line.
            encoded = most
        checked += 1
        if least == most:
            exact += 1
        if not least <= encoded <= most:
            failures.append(f"{path}:{number}: {'; '.join(statements)}: gas {encoded} bytes, bound [{least}, {most}]")
    return checked, exact


def compiled_programs(form, directory, work):
    """The e2e programs compiled to assembly by each compiler at each option."""
    sources = sorted(os.path.join(directory, n) for n in os.listdir(directory) if n.endswith(".c"))
    for compiler in COMPILERS[form]:
        if shutil.which(compiler[0]) is None:
            continue
        for options in OPTIONS + MORE_OPTIONS.get(form, []):
            if form == "win32" and "-fPIC" in options:
                continue
            for source in sources:
                name = "-".join([os.path.basename(compiler[0]), *[o.strip("-") for o in options],
                                 os.path.basename(source)[:-2]]) + ".s"
                out = os.path.join(work, name)
                run = subprocess.run(compiler + options + ["-S", "-o", out, source], capture_output=True)
                # A program whose inline assembly is 32-bit code compiles for x86-64 and does not assemble.
                if run.returncode == 0 and subprocess.run(GAS[form] + ["-o", os.devnull, out],
                                                          capture_output=True).returncode == 0:
                    yield out


def main(argv):
    tool = argv[1]
    form = "elf32"
    cases = {"elf32": [], "win32": [], "elf64": []}
    programs = []
    args = iter(argv[2:])
    for arg in args:
        if arg in ("--elf32", "--win32", "--elf64"):
            form = arg[2:]
        elif arg == "--programs":
            programs.append(next(args))
        else:
            cases[form].append(arg)
    failures = []
    checked = exact = 0
    with tempfile.TemporaryDirectory() as work:
        for form, paths in cases.items():
            if shutil.which(GAS[form][0]) is None:
                continue
            for folder in programs:
                if folder.rstrip("/").endswith("_x86_64") and form != "elf64":
                    continue
                paths = paths + list(compiled_programs(form, folder, work))
            for path in paths:
                c, e = check_file(tool, form, path, work, failures)
                checked += c
                exact += e
    for failure in failures:
        print("FAIL", failure)
    share = 100.0 * exact / checked if checked else 0.0
    print(f"{checked} instruction lines, {exact} with an exact bound ({share:.1f}%), {len(failures)} outside their bound")
    return 1 if failures or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
