"""Builds and assembles the two sides of one unit (a group of case lines or a
compiler-written file): GNU as reads the AT&T lines, the tool converts them and
NASM assembles the converted lines."""

import os
import re
import subprocess

from line_bytes import LINE_LABEL, cut_lines, line_label, symbol_name
from objects.elf import read_elf

TOOL_LABEL = re.compile(rf"^{LINE_LABEL}(\d+):")
NASM_ERROR = re.compile(r"^[^:]+:(\d+): error: (.*)$")
SECTION_WORDS = {".text": ".text", ".data": ".data", ".bss": ".bss"}


def first_word(line):
    words = line.split()
    return words[0] if words else ""


def section_switch(line):
    """The section a source line switches to, or None. Sections are the
    harness's business on both sides: the tool writes them for -fobj."""
    word = first_word(line)
    if word in SECTION_WORDS:
        return SECTION_WORDS[word]
    if word == ".section":
        return line.split(None, 1)[1].split(",")[0].strip()
    return None


def gas_line(line):
    """The line as ELF GNU as takes it: the PE-only symbol records (.def) and
    the PE section flags of the compiler's output make no bytes."""
    word = first_word(line)
    if word == ".def":
        return ""
    if word == ".section":
        return f"\t.section\t{section_switch(line)}"
    return line


def run(command, cwd):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True,
                          errors="replace")


class UnitError(Exception):
    pass


def assemble_gas(unit, folder):
    path = os.path.join(folder, "gas.s")
    with open(path, "w") as out:
        for index, line in enumerate(unit.lines):
            out.write(f"{line_label(index)}:\n{gas_line(line)}\n")
    done = run(["as", "--32", "-o", "gas.o", "gas.s"], folder)
    if done.returncode != 0:
        raise UnitError(f"GNU as rejects the AT&T side:\n{done.stderr}")
    return read_elf(os.path.join(folder, "gas.o"))


def convert(tool, lines, folder, name):
    """Runs the tool on the lines; the converted text (header included)."""
    with open(os.path.join(folder, name + ".s"), "w") as out:
        out.writelines(line + "\n" for line in lines)
    done = run([tool, name + ".s"], folder)
    if done.returncode != 0:
        raise UnitError(f"quorvex ended with status {done.returncode}:\n{done.stderr}{done.stdout}")
    with open(os.path.join(folder, name + ".asm"), encoding="latin-1") as text:
        return text.read().split("\n")


def split_by_label(converted, line_count):
    """The tool's output lines for each source line, its label line included."""
    chunks = [None] * line_count
    current = None
    for text in converted:
        found = TOOL_LABEL.match(text)
        if found and int(found.group(1)) < line_count:
            current = int(found.group(1))
            chunks[current] = []
        if current is not None:
            chunks[current].append(text)
    return chunks


def nasm_source(unit, chunks, externs, dropped):
    """The file NASM assembles, and the source line of each of its lines."""
    lines = [f"extern {name}" for name in sorted(externs)] + ["section .text"]
    origin = [None] * len(lines)
    for index, chunk in enumerate(chunks):
        if chunk is None:
            continue
        body = chunk
        switch = section_switch(unit.lines[index])
        if switch is not None:
            body = [chunk[0], f"section {switch}"]
        for position, text in enumerate(body):
            if index in dropped and position > 0:
                text = "; left out after a NASM error"
            lines.append(text)
            origin.append(index)
    return lines, origin


def assemble_nasm(unit, chunks, externs, folder):
    """Assembles the converted lines; lines that NASM rejects are reported
    and left out of the next run so the rest still gets compared."""
    dropped = {}
    for _attempt in range(4):
        lines, origin = nasm_source(unit, chunks, externs, dropped)
        with open(os.path.join(folder, "nasm.asm"), "w", encoding="latin-1") as out:
            out.write("\n".join(lines) + "\n")
        done = run(["nasm", "-f", "elf32", "-o", "nasm.o", "nasm.asm"], folder)
        if done.returncode == 0:
            return read_elf(os.path.join(folder, "nasm.o")), dropped
        found_new = False
        for message in done.stderr.splitlines():
            hit = NASM_ERROR.match(message)
            if not hit:
                continue
            line_number = int(hit.group(1))
            source = origin[line_number - 1] if line_number <= len(origin) else None
            if source is None:
                raise UnitError(f"NASM rejects a line of the harness: {message}")
            if source not in dropped:
                dropped[source] = hit.group(2)
                found_new = True
        if not found_new:
            break
    raise UnitError(f"NASM rejects the converted file:\n{done.stderr}")


def build_unit(unit, tool, folder):
    """Both sides' LineBytes for every line, the tool's text per line and the
    NASM errors per line."""
    gas = assemble_gas(unit, folder)
    count = len(unit.lines)
    labelled = []
    for index, line in enumerate(unit.lines):
        labelled += [f"{line_label(index)}:", line]
    chunks = split_by_label(convert(tool, labelled, folder, "u"), count)
    externs = {symbol_name(s.name) for s in gas.symbols if s.is_undefined and s.name}
    nasm, dropped = assemble_nasm(unit, chunks, externs, folder)
    return cut_lines(gas, count), cut_lines(nasm, count), chunks, dropped


def check_fobj(unit, tool, folder):
    """The untouched compiler output converts and assembles with nasm -fobj."""
    convert(tool, unit.lines, folder, "plain")
    done = run(["nasm", "-fobj", "-o", "plain.obj", "plain.asm"], folder)
    if done.returncode != 0 or "error" in done.stderr:
        first_errors = "\n".join(done.stderr.splitlines()[:5])
        return f"nasm -fobj rejects the converted file:\n{first_errors}"
    return None
