"""Instruction lines of the modern modes against the real assemblers.

The lines are the table in lines.txt (lines64.txt for --format elf64) and
every instruction statement GCC and clang write for the C files in c/ under
the option sets below. Each AT&T line goes to GNU as (as --32, or --64)
after the label qvx_line_N, its translation to NASM (nasm -f elf32, or elf64)
after the same label; the bytes between a label and the next, and the
relocations in them (type, symbol, RELA's addend), must agree.

A line that differs is expected only when expected_differences.txt lists it
(the format of tests/objects/expected.py): the pattern is searched in "KIND
LINE", LINE the AT&T line and KIND one of bytes, relocation, refused (the
translation throws), nasm-rejects. An entry that no differing line matches is
stale and fails the test.

Prints "N lines compared, M unexpected" and exits 1 if M > 0 or an entry is
stale."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from objects.elf import read_elf  # noqa: E402
from objects.expected import classify, for_target, read_expected, stale  # noqa: E402

LABEL = "qvx_line_"
CHUNK = 300
OPTION_SETS = [
    ["-O0"],
    ["-O2"],
    ["-O3", "-msse2", "-mfpmath=sse"],
    ["-O2", "-march=haswell"],
    ["-O2", "-march=skylake-avx512"],
    ["-O3", "-march=skylake-avx512"],
    ["-Os"],
]
PIC_SETS = [["-fpie"], ["-fno-pie"], ["-fpic"]]
# Per format: the table, gas's machine option and the compilers' one.
FORMATS = {"elf32": ("lines.txt", "--32", ["-m32"]), "elf64": ("lines64.txt", "--64", [])}
FORMAT = "elf32"
COMPILERS = ["gcc", "clang"]
KINDS = ("bytes", "relocation", "refused", "nasm-rejects")


def read_table(path):
    lines = []
    for raw in open(path, encoding="utf-8"):
        text = raw.strip()
        if text and not text.startswith("## "):
            lines.append(text)
    return lines


def statements_of(assembly):
    """The instruction statements of a compiler's .s text."""
    found = []
    for raw in assembly.splitlines():
        code = raw.split("#", 1)[0]
        for part in code.split(";"):
            text = part.strip()
            label = re.match(r"^[\w.$]+:\s*", text)
            if label:
                text = text[label.end():]
            if text and not text.startswith("."):
                found.append(" ".join(text.split()) if "\t" in text else text)
    return found


def compile_one(job):
    compiler, source, options, out_dir = job
    if shutil.which(compiler) is None:
        return []
    out = os.path.join(out_dir, f"{compiler}-{os.path.basename(source)}-{'_'.join(options)}.s")
    result = subprocess.run([compiler, *FORMATS[FORMAT][2], "-S", "-w", *options, source, "-o", out],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"{compiler} {' '.join(options)} {source}: {result.stderr}")
    return statements_of(open(out, encoding="utf-8", errors="replace").read())


def harvest(pool, work):
    sources = sorted(os.path.join(HERE, "c", name) for name in os.listdir(os.path.join(HERE, "c"))
                     if name.endswith(".c"))
    jobs = [(compiler, source, options + pic, work)
            for compiler in COMPILERS for source in sources
            for options in OPTION_SETS for pic in PIC_SETS]
    found = []
    for statements in pool.map(compile_one, jobs):
        found.extend(statements)
    return found


def error_lines(stderr, path):
    """The line numbers an assembler's messages name in path."""
    name = re.escape(os.path.basename(path))
    return {int(m.group(1)) for m in re.finditer(name + r":(\d+):.*(?:[Ee]rror)", stderr)}


def run_gas(lines, ids, directory):
    """Assembles the lines; drops those gas rejects alone. Returns (object, kept ids)."""
    kept = list(ids)
    source = os.path.join(directory, "gas.s")
    obj = os.path.join(directory, "gas.o")
    for _ in range(4):
        with open(source, "w", encoding="utf-8") as f:
            f.write("\t.text\n")
            for i in kept:
                f.write(f"{LABEL}{i}:\n\t{lines[i]}\n")
            f.write(f"{LABEL}end:\n")
        result = subprocess.run(["as", FORMATS[FORMAT][1], source, "-o", obj], capture_output=True, text=True)
        if result.returncode == 0:
            return obj, kept
        bad = error_lines(result.stderr, source)
        if not bad:
            raise SystemExit(f"as failed: {result.stderr}")
        # Line 1 is .text; line 2k+3 holds kept[k].
        kept = [i for k, i in enumerate(kept) if 2 * k + 3 not in bad]
    raise SystemExit("as keeps failing")


def run_nasm(tool, lines, ids, directory):
    """Translates and assembles the lines. Returns (object, refused {id: reason}, rejected ids)."""
    listing = os.path.join(directory, "lines.txt")
    asm = os.path.join(directory, "nasm.asm")
    obj = os.path.join(directory, "nasm.o")
    with open(listing, "w", encoding="utf-8") as f:
        for i in ids:
            f.write(lines[i] + "\n")
    subprocess.run([tool, listing, asm, FORMAT], check=True)
    text = open(asm, encoding="utf-8").read().splitlines()
    refused = {}
    owner = {}
    current = None
    for number, line in enumerate(text, 1):
        if line.startswith(LABEL) and line != f"{LABEL}end:":
            current = ids[int(line[len(LABEL):-1])]
        elif line.startswith("; refused "):
            refused[current] = line.split(": ", 1)[1]
        owner[number] = current
    rejected = set()
    for _ in range(4):
        result = subprocess.run(["nasm", "-f", FORMAT, asm, "-o", obj], capture_output=True, text=True)
        if result.returncode == 0:
            return obj, refused, rejected
        bad = error_lines(result.stderr, asm)
        if not bad:
            raise SystemExit(f"nasm failed: {result.stderr}")
        for number in bad:
            rejected.add(owner[number])
            text[number - 1] = "; rejected " + text[number - 1]
        with open(asm, "w", encoding="utf-8") as f:
            f.write("\n".join(text) + "\n")
    raise SystemExit("nasm keeps failing")


def line_pieces(path, gas_names):
    """{id: (bytes, relocations)} of an object's .text, cut at the line labels."""
    obj = read_elf(path)
    text_section = obj.section(".text")
    text = text_section.contents if text_section is not None else b""
    # A line of no bytes shares its offset with the next: order by number too.
    def place(symbol):
        number = symbol.name[len(LABEL):]
        return (symbol.value, int(number) if number.isdigit() else float("inf"))
    labels = sorted((s for s in obj.symbols if s.section == ".text" and s.name.startswith(LABEL)), key=place)
    starts = [(s.value, s.name) for s in labels]
    relocations = sorted(text_section.relocations if text_section is not None else [], key=lambda r: r.offset)
    pieces = {}
    for (start, name), (end, _) in zip(starts, starts[1:]):
        if name == f"{LABEL}end":
            continue
        found = []
        for r in relocations:
            if start <= r.offset < end:
                symbol = r.symbol.name
                if gas_names and symbol.startswith("."):
                    symbol = "?" + symbol[1:]
                found.append((r.offset - start, r.type.name, symbol, r.addend))
        pieces[int(name[len(LABEL):])] = (text[start:end], tuple(found))
    return pieces


def compare_chunk(args):
    tool, lines, ids = args
    directory = tempfile.mkdtemp(prefix="qvx-lines-")
    try:
        gas_obj, kept = run_gas(lines, ids, directory)
        nasm_obj, refused, rejected = run_nasm(tool, lines, kept, directory)
        gas = line_pieces(gas_obj, True)
        # The translation numbers its labels by place in the chunk.
        nasm = {kept[k]: piece for k, piece in line_pieces(nasm_obj, False).items()}
        outcomes = [(i, "gas-rejects", "") for i in ids if i not in set(kept)]
        for i in kept:
            if i in refused:
                outcomes.append((i, "refused", refused[i]))
            elif i in rejected:
                outcomes.append((i, "nasm-rejects", ""))
            elif gas[i] == nasm[i]:
                outcomes.append((i, "same", ""))
            elif len(gas[i][0]) != len(nasm[i][0]) or gas[i][1] == nasm[i][1]:
                outcomes.append((i, "bytes", f"as {gas[i][0].hex(' ')} / nasm {nasm[i][0].hex(' ')}"))
            else:
                outcomes.append((i, "relocation", f"as {gas[i][1]} / nasm {nasm[i][1]}"))
        return outcomes
    finally:
        shutil.rmtree(directory, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--format", choices=sorted(FORMATS), default="elf32")
    parser.add_argument("--show", type=int, default=60, help="unexpected lines to print")
    parser.add_argument("--skipped", action="store_true", help="print the lines gas rejects alone")
    args = parser.parse_args()
    global FORMAT
    FORMAT = args.format
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        work = tempfile.mkdtemp(prefix="qvx-harvest-")
        try:
            lines = read_table(os.path.join(HERE, FORMATS[FORMAT][0])) + harvest(pool, work)
        finally:
            shutil.rmtree(work, ignore_errors=True)
        lines = list(dict.fromkeys(lines))
        chunks = [(args.tool, lines, list(range(at, min(at + CHUNK, len(lines)))))
                  for at in range(0, len(lines), CHUNK)]
        outcomes = [o for chunk in pool.map(compare_chunk, chunks) for o in chunk]
    expected = for_target(read_expected(os.path.join(HERE, "expected_differences.txt"), KINDS), FORMAT)
    unexpected, used = [], set()
    skipped = [i for i, kind, _ in outcomes if kind == "gas-rejects"]
    for i, kind, detail in outcomes:
        if kind in ("same", "gas-rejects"):
            continue
        unexplained, explained = classify([f"{kind} {lines[i]}"], expected)
        used |= explained
        unexpected += [f"{kind}: {lines[i]}    {detail}" for _ in unexplained]
    for line in unexpected[:args.show]:
        print(line)
    left = stale(expected, used, KINDS)
    for e in left:
        print(f"expected_differences.txt:{e.line}: stale entry {e.pattern.pattern!r} ({e.kind})")
    if args.skipped:
        for i in skipped:
            print(f"gas rejects alone: {lines[i]}")
    print(f"{len(outcomes) - len(skipped)} lines compared, {len(unexpected)} unexpected"
          f" ({len(skipped)} lines gas rejects alone left out)")
    return 1 if unexpected or left else 0


if __name__ == "__main__":
    sys.exit(main())
