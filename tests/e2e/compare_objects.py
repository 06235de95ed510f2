"""Differences between gas's object and NASM's object of the translation, one
line each, worded so that tests/e2e/expected_differences.txt can name a class
of them with a pattern:

    section NAME: only in gas | only in nasm
    section NAME: kind|flags|align|entsize|size GAS vs NASM
    section NAME: bytes at 0xOFF: gas TEXT | nasm TEXT
    reloc NAME+0xOFF: gas TYPE SYMBOL[+-ADDEND] | nasm TYPE SYMBOL[+-ADDEND]
    reloc NAME: N vs M relocations
    symbol NAME: only in gas | only in nasm
    symbol NAME: binding|type|size|visibility|where GAS vs NASM

Where bytes differ, only the first place in a section is reported: what
follows a longer or shorter encoding moves, and its differences say nothing
new. The bytes a relocation patches read zero; its addend is part of the
relocation (object_view.py)."""

import re
import subprocess

DISASSEMBLY_LINE = re.compile(r"^\s*([0-9a-f]+):\s+((?:[0-9a-f]{2} )+)\s*(.*)$")
ADDRESS_NOTE = re.compile(r"\s*<[^>]*>")


def _instruction_at(objdump, path, section, offset):
    """The instruction of the section that covers offset, as objdump shows it
    (its bytes and text, addresses in <> dropped), or None."""
    listing = subprocess.run([objdump, "-d", "-j", section, path], capture_output=True,
                             text=True, errors="replace").stdout
    previous = None
    for line in listing.splitlines():
        match = DISASSEMBLY_LINE.match(line)
        if not match:
            continue
        start = int(match.group(1), 16)
        if start > offset:
            break
        previous = (start, match.group(2).strip(), ADDRESS_NOTE.sub("", match.group(3)).strip())
    if previous is None:
        return None
    start, raw, text = previous
    return f"{text} ({raw})" if start + len(raw.split()) > offset else None


def _bytes_at(contents, offset):
    return contents[offset:offset + 8].hex(" ") or "end"


def _first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b)) if len(a) != len(b) else None


def _compare_bytes(name, gas, nasm, paths, objdump):
    if gas.contents is None or nasm.contents is None:
        return []
    offset = _first_difference(gas.contents, nasm.contents)
    if offset is None:
        return []
    if "X" in gas.flags or "exec" in gas.flags:
        gas_text = _instruction_at(objdump, paths[0], name, offset)
        nasm_text = _instruction_at(objdump, paths[1], name, offset)
        if gas_text and nasm_text:
            return [f"section {name}: bytes at {offset:#x}: gas {gas_text} | nasm {nasm_text}"]
    return [f"section {name}: bytes at {offset:#x}: gas {_bytes_at(gas.contents, offset)}"
            f" | nasm {_bytes_at(nasm.contents, offset)}"]


def _compare_relocs(name, gas, nasm):
    found = []
    for ours, theirs in zip(gas.relocs, nasm.relocs):
        if ours != theirs:
            found.append(f"reloc {name}+{ours.offset:#x}: gas {ours.type} {ours.target()}"
                         f" | nasm {theirs.type} {theirs.target()}"
                         + ("" if ours.offset == theirs.offset else f" at {theirs.offset:#x}"))
            break
    if len(gas.relocs) != len(nasm.relocs):
        found.append(f"reloc {name}: {len(gas.relocs)} vs {len(nasm.relocs)} relocations")
    return found


def _compare_sections(gas, nasm, paths, objdump):
    found = []
    for name in sorted(gas.sections.keys() | nasm.sections.keys()):
        if name not in nasm.sections:
            found.append(f"section {name}: only in gas")
            continue
        if name not in gas.sections:
            found.append(f"section {name}: only in nasm")
            continue
        ours, theirs = gas.sections[name], nasm.sections[name]
        for attribute in ("kind", "flags", "align", "entsize", "size"):
            a, b = getattr(ours, attribute), getattr(theirs, attribute)
            if a != b:
                found.append(f"section {name}: {attribute} {a} vs {b}")
        found += _compare_bytes(name, ours, theirs, paths, objdump)
        found += _compare_relocs(name, ours, theirs)
    return found


def _compare_symbols(gas, nasm):
    found = []
    for name in sorted(gas.symbols.keys() | nasm.symbols.keys()):
        if name not in nasm.symbols:
            found.append(f"symbol {name}: only in gas")
            continue
        if name not in gas.symbols:
            found.append(f"symbol {name}: only in nasm")
            continue
        for attribute in ("binding", "type", "size", "visibility", "where"):
            a, b = getattr(gas.symbols[name], attribute), getattr(nasm.symbols[name], attribute)
            if a != b:
                found.append(f"symbol {name}: {attribute} {a} vs {b}")
    return found


def differences(gas, nasm, paths, objdump="objdump"):
    """gas and nasm are ObjectViews of the objects at paths (gas's, NASM's)."""
    return _compare_sections(gas, nasm, paths, objdump) + _compare_symbols(gas, nasm)
