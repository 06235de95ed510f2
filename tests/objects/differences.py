"""Differences between gas's object and NASM's object of the translation, one
line each, worded so that a list of expected differences (expected.py) can
name a class of them with a pattern:

    section NAME: only in gas | only in nasm
    section NAME: kind|flags|align|entsize|size GAS vs NASM
    section NAME: size GAS vs NASM, gas pads the end to the alignment
    section NAME: bytes at 0xOFF: gas TEXT | nasm TEXT[; size GAS vs NASM][; the code changed length]
    section NAME: first change of length at 0xOFF: gas TEXT | nasm TEXT; size GAS vs NASM
    reloc NAME+0xOFF: gas TYPE SYMBOL[+-ADDEND] | nasm TYPE SYMBOL[+-ADDEND]
    reloc NAME+0xOFF: only in gas|nasm TYPE SYMBOL[+-ADDEND]
    reloc NAME+0xOFF: gas TYPE SYMBOL[+-ADDEND] | nasm resolves it in the section
    symbol NAME: only in gas[, undefined] | only in nasm
    symbol NAME: binding|type|size|visibility GAS vs NASM, at WHERE[; the code changed length]
    symbol NAME: where GAS vs NASM[; the code changed length]      (WHERE: UND, ABS, COM(...) or SECTION+0xOFF)

Every place where the bytes or relocations differ is reported, except where
the sizes differ: what
follows a longer or shorter encoding moves, so only the first place of that
section, and the relocations before it, are reported; the .eh_frame bytes and
the symbols that follow such a change are marked "; the code changed length".
The bytes a relocation
patches read zero; its addend is part of the relocation (view.py). A
PC-relative relocation of gas's against a global of the same section, where
NASM's field holds the very displacement the linker would put there, is one
line ("resolves it in the section"), not a byte and a relocation difference."""

import bisect
import dataclasses
import functools
import re
import subprocess

DISASSEMBLY_LINE = re.compile(r"^\s*([0-9a-f]+):\s+((?:[0-9a-f]{2} )+)\s*(.*)$")
ADDRESS_NOTE = re.compile(r"\s*<[^>]*>")
PADDING_BYTES = {0x00, 0x90}
# ELF's PC-relative relocations of a four-byte field that the linker resolves
# to S + A - P within one output (a PLT entry only for a symbol of another
# module), by machine.
PC_RELATIVE = (
    "R_386_PC32", "R_386_PLT32",
    "R_X86_64_PC32", "R_X86_64_PLT32",
)


@functools.lru_cache(maxsize=64)
def _listing(objdump, path, section):
    """The section's instructions as objdump shows them: (start, bytes, text)
    with addresses in <> dropped."""
    listing = subprocess.run([objdump, "-d", "-j", section, path], capture_output=True,
                             text=True, errors="replace").stdout
    found = []
    for line in listing.splitlines():
        match = DISASSEMBLY_LINE.match(line)
        if match:
            found.append((int(match.group(1), 16), match.group(2).strip(),
                          ADDRESS_NOTE.sub("", match.group(3)).strip()))
    return found


def _instruction_at(listing, offset):
    """The instruction that covers offset, or None."""
    index = bisect.bisect_right(listing, (offset, "\uffff")) - 1
    if index < 0:
        return None
    start, raw, text = listing[index]
    return (start, f"{text} ({raw})") if start + len(raw.split()) > offset else None


def _bytes_at(contents, offset):
    return contents[offset:offset + 8].hex(" ") or "end"


def _differing_places(a, b):
    """Where the runs of differing bytes start, over the shorter length; the
    end of the shorter one when it is a prefix of the longer."""
    places, inside = [], False
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y and not inside:
            places.append(i)
        inside = x != y
    if not places and len(a) != len(b):
        places.append(min(len(a), len(b)))
    return places


def _first_length_change(ours, theirs):
    """The first pair of instructions, taken in step, whose lengths differ:
    (offset, gas's, NASM's), or None."""
    for (start, raw, text), (_, raw2, text2) in zip(ours, theirs):
        if len(raw.split()) != len(raw2.split()):
            return start, f"{text} ({raw})", f"{text2} ({raw2})"
    return None


def _place_text(name, offset, gas, nasm, listings):
    if listings is not None:
        ours, theirs = _instruction_at(listings[0], offset), _instruction_at(listings[1], offset)
        if ours and theirs:
            return f"section {name}: bytes at {ours[0]:#x}: gas {ours[1]} | nasm {theirs[1]}"
    return (f"section {name}: bytes at {offset:#x}: gas {_bytes_at(gas.contents, offset)}"
            f" | nasm {_bytes_at(nasm.contents, offset)}")


def _padded_end(gas, nasm):
    """Whether gas's section is NASM's with its end padded to the section's
    alignment (GNU as does so on COFF), with NOPs or zeros."""
    if gas.size <= nasm.size or gas.align <= 1 or gas.size != -(-nasm.size // gas.align) * gas.align:
        return False
    if gas.contents is None or nasm.contents is None:
        return gas.contents is None and nasm.contents is None
    padding = gas.contents[nasm.size:]
    return gas.contents[:nasm.size] == nasm.contents and set(padding) <= PADDING_BYTES


def _compare_bytes(name, gas, nasm, paths, objdump):
    """The difference lines, and the offset from which relocations can no
    longer be paired (the contents moved), or None."""
    if gas.contents is None or nasm.contents is None or _padded_end(gas, nasm):
        return [], None
    places = _differing_places(gas.contents, nasm.contents)
    if not places:
        return [], None
    is_code = "X" in gas.flags or "exec" in gas.flags
    listings = (_listing(objdump, paths[0], name), _listing(objdump, paths[1], name)) if is_code else None
    if len(gas.contents) != len(nasm.contents):
        # Everything after a longer or shorter encoding moves: only the first place says
        # something, and in code that is the first instruction of another length.
        sizes = f"; size {gas.size} vs {nasm.size}"
        moved = _first_length_change(*listings) if listings else None
        if moved is not None:
            return [f"section {name}: first change of length at {moved[0]:#x}: gas {moved[1]} | nasm {moved[2]}"
                    + sizes], moved[0]
        return [_place_text(name, places[0], gas, nasm, listings) + sizes], places[0]
    found = []
    for offset in places:
        line = _place_text(name, offset, gas, nasm, listings)
        if not found or found[-1] != line:
            found.append(line)
    return found, None


def _resolved_in_place(name, gas, nasm, symbols):
    """(offset, line) for each of gas's PC-relative relocations that NASM
    resolved itself, and the two sections with those places made alike."""
    theirs = {r.offset for r in nasm.relocs}
    found, kept, contents = [], [], bytearray(nasm.contents or b"")
    for reloc in gas.relocs:
        symbol = symbols.get(reloc.symbol)
        section, _, at = symbol.where.rpartition("+") if symbol else ("", "", "")
        field = contents[reloc.offset:reloc.offset + 4]
        if reloc.type in PC_RELATIVE and reloc.offset not in theirs and section == name and len(field) == 4 \
                and int.from_bytes(field, "little") == (int(at, 16) + reloc.addend - reloc.offset) & 0xFFFFFFFF:
            found.append((reloc.offset, f"reloc {name}+{reloc.offset:#x}: gas {reloc.type} {reloc.target()}"
                                        " | nasm resolves it in the section"))
            contents[reloc.offset:reloc.offset + 4] = bytes(4)
            continue
        kept.append(reloc)
    if not found:
        return [], gas, nasm
    return (found, dataclasses.replace(gas, relocs=kept),
            dataclasses.replace(nasm, contents=bytes(contents)))


def _compare_relocs(name, gas, nasm, moved_at):
    """Relocations paired by offset, before moved_at when the contents moved."""
    limit = moved_at if moved_at is not None else float("inf")
    ours = {r.offset: r for r in gas.relocs if r.offset < limit}
    theirs = {r.offset: r for r in nasm.relocs if r.offset < limit}
    found = []
    for offset in sorted(ours.keys() | theirs.keys()):
        a, b = ours.get(offset), theirs.get(offset)
        if a == b:
            continue
        if b is None:
            found.append(f"reloc {name}+{offset:#x}: only in gas {a.type} {a.target()}")
        elif a is None:
            found.append(f"reloc {name}+{offset:#x}: only in nasm {b.type} {b.target()}")
        else:
            found.append(f"reloc {name}+{offset:#x}: gas {a.type} {a.target()} | nasm {b.type} {b.target()}")
    return found


def _compare_sections(gas, nasm, paths, objdump, moved):
    """moved gains, for each section whose code changed length, where."""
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
            if attribute == "size" and ours.contents is not None and theirs.contents is not None \
                    and not _padded_end(ours, theirs):
                continue  # the byte comparison names the place, with the sizes
            if a != b:
                padded = attribute == "size" and _padded_end(ours, theirs)
                found.append(f"section {name}: {attribute} {a} vs {b}"
                             + (", gas pads the end to the alignment" if padded else ""))
        resolved, ours, theirs = _resolved_in_place(name, ours, theirs, gas.symbols)
        byte_differences, moved_at = _compare_bytes(name, ours, theirs, paths, objdump)
        if moved_at is not None:
            moved[name] = moved_at
        found += byte_differences
        found += _compare_relocs(name, ours, theirs, moved_at)
        found += [line for offset, line in resolved if moved_at is None or offset < moved_at]
    return _frames_after_code_change(found)


# A jump gas wrote long and NASM short, where the section's length may stay
# (an alignment after it takes the bytes back): the function's length changed.
_JUMP_MADE_SHORT = re.compile(r"^section (?!\.eh_frame)\S+: bytes at 0x[0-9a-f]+: gas j\w+ +[0-9a-f]+ "
                              r"\((0f 8[0-9a-f]|e9) [0-9a-f ]+\) \| nasm j\w+ +[0-9a-f]+ \((7[0-9a-f]|eb) [0-9a-f]{2}\)")


# An .eh_frame's bytes, in the one section or in a link-once one's own.
_FRAME_LINE = re.compile(r"^section \.eh_frame(\$\S+)?: bytes at ")


def _frames_after_code_change(found):
    """The .eh_frame lines marked when code changed length: its FDEs' code
    lengths and advances then follow the code NASM wrote."""
    if not any(": first change of length at " in line or _JUMP_MADE_SHORT.match(line) for line in found):
        return found
    return [line + "; the code changed length" if _FRAME_LINE.match(line) else line for line in found]


def _after_a_change(where, size, moved):
    """Whether a symbol at where ("SECTION+0x10"), of size bytes, lies past a
    change of its section's length, or holds it."""
    section, _, offset = where.rpartition("+")
    if section not in moved or not offset.startswith("0x"):
        return False
    return int(offset, 16) + max(size, 1) > moved[section]


def _compare_symbols(gas, nasm, moved):
    found = []
    for name in sorted(gas.symbols.keys() | nasm.symbols.keys()):
        if name not in nasm.symbols:
            found.append(f"symbol {name}: only in gas" + (", undefined" if gas.symbols[name].where == "UND" else ""))
            continue
        if name not in gas.symbols:
            found.append(f"symbol {name}: only in nasm")
            continue
        ours, theirs = gas.symbols[name], nasm.symbols[name]
        # Its place and size follow the code NASM wrote past a listed change of length.
        moved_by_code = "; the code changed length" if _after_a_change(ours.where, ours.size, moved) else ""
        for attribute in ("binding", "type", "size", "visibility"):
            a, b = getattr(ours, attribute), getattr(theirs, attribute)
            if a != b:
                found.append(f"symbol {name}: {attribute} {a} vs {b}, at {ours.where}"
                             + (moved_by_code if attribute == "size" else ""))
        if ours.where != theirs.where:
            found.append(f"symbol {name}: where {ours.where} vs {theirs.where}{moved_by_code}")
    return found


def differences(gas, nasm, paths, objdump="objdump"):
    """gas and nasm are ObjectViews of the objects at paths (gas's, NASM's)."""
    moved = {}
    sections = _compare_sections(gas, nasm, paths, objdump, moved)
    return sections + _compare_symbols(gas, nasm, moved)
