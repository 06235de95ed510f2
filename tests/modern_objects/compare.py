"""Directive-level object equality: each case is assembled by GNU as and,
after conversion, by NASM, and the two objects must agree on

- every allocated section (and .note.GNU-stack): type, flags, alignment, size,
  entry size and bytes, the bytes under a relocation left to the relocation check;
- every relocation: section, offset, type, and what it points at (the target
  symbol's section and offset for a symbol defined in the object, its name
  otherwise, plus the addend stored in the bytes);
- every global and weak symbol: value, size, type, binding, visibility and
  section.

A difference is a line "CHECK TEXT", CHECK one of sections, symbols,
contents, relocations. A case may list its known differences in lines
"# differs: elf32 ^CHECK PATTERN || reason" (tests/objects/expected.py); a
listed entry that no longer matches a difference fails as stale.

Every step runs in the case's directory, so that a case's .include and
.incbin find their files (cases/included/) from there, as gas looks.

Usage: compare.py CONVERTER CASE.s..."""

import os
import re
import struct
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from objects import elf  # noqa: E402
from objects.expected import classify, for_target, read_case_entries, stale  # noqa: E402

# What NASM's ELF output cannot say, left out of every comparison:
# - the merge and strings flags (M, S) and the entry size that goes with them:
#   the pass leaves them out, as NASM names a label in a section by the section
#   and an offset, which a merging linker cannot map back when it points
#   outside the entry (".LC0-1"); the bytes and addresses are the same, the
#   linker only merges less;
# - COMDAT groups (G, the .group sections): the pass keeps a group's .globl
#   symbols local, so each object has its own copy of __x86.get_pc_thunk.bx
#   and linked objects never clash; the group's global symbols are left out
#   (its weak ones, weak globals of each copy, the e2e objects compare);
# - the type of a common symbol: NASM writes NOTYPE where gas writes OBJECT;
# - R_386_GOT32X, which gas writes for the GOT loads a linker may relax: NASM
#   writes R_386_GOT32 for the same GOT slot.
SAME_RELOCATIONS = {"R_386_GOT32X": "R_386_GOT32"}
# The addend a relocation's field holds: four bytes but for these (loop and jcxz's byte).
ADDEND_FORMATS = {"R_386_PC8": "<b", "R_386_8": "<b", "R_386_PC16": "<h", "R_386_16": "<h"}
UNEXPRESSED_FLAGS = "GMS"
SKIPPED_TYPES = {"NULL", "SYMTAB", "STRTAB", "REL", "RELA", "GROUP"}
CHECKS = ("sections", "symbols", "contents", "relocations")


def _where(symbol):
    """The name of the section a symbol is in, else UND, ABS or COM."""
    places = {elf.SHN_UNDEF: "UND", elf.SHN_ABS: "ABS", elf.SHN_COMMON: "COM"}
    return symbol.section or places.get(symbol.shndx, str(symbol.shndx))


class elf_object:
    def __init__(self, path):
        obj = elf.read_elf(path)
        # A later section of a name takes the place of an earlier one, and the
        # first symbol of a name counts.
        self.sections = {}
        self.section_bytes = {}
        for section in obj.sections:
            self.sections[section.name] = {"kind": elf.type_name(obj, section), "flags": elf.flag_letters(obj, section),
                                           "align": section.align, "entry_size": section.entsize,
                                           "size": section.size}
            self.section_bytes[section.name] = section.contents if section.contents is not None else b""
        self.symbols = {}
        for symbol in obj.symbols:
            if symbol.name:
                self.symbols.setdefault(symbol.name, (
                    symbol.value, symbol.size, elf.STT_NAMES.get(symbol.type, str(symbol.type)),
                    elf.STB_NAMES.get(symbol.binding, str(symbol.binding)), elf.STV_NAMES[symbol.visibility],
                    _where(symbol)))
        self.relocations = [(section.name, reloc.offset, reloc.type.name, reloc.symbol.name)
                            for section in obj.sections for reloc in section.relocations]

    def compared_sections(self):
        return {name: s for name, s in self.sections.items()
                if s["kind"] not in SKIPPED_TYPES and ("A" in s["flags"] or name == ".note.GNU-stack")}

    def contents(self, name):
        return self.section_bytes[name]

    def relocation_table(self):
        """(section, offset) -> (type, target section or name, offset in it)."""
        table = {}
        compared = self.compared_sections()
        for section, offset, kind, target in self.relocations:
            if section not in compared:
                continue
            stored = struct.unpack_from(ADDEND_FORMATS.get(kind, "<i"), self.contents(section), offset)[0]
            where, base = target, 0
            if target in self.sections:
                where = target
            elif target in self.symbols and self.symbols[target][5] in self.sections:
                value, _, _, bind, _, home = self.symbols[target]
                # gas points at a global, NASM at its section: the same place.
                where, base = home, value
            table[(section, offset)] = (SAME_RELOCATIONS.get(kind, kind), where, base + stored)
        return table


def section_lines(obj):
    lines = {}
    for name, s in obj.compared_sections().items():
        flags = "".join(c for c in s["flags"] if c not in UNEXPRESSED_FLAGS)
        entry_size = 0 if "M" in s["flags"] else s["entry_size"]
        lines[name] = f"{s['kind']} flags={flags} align={s['align']} size={s['size']} entsize={entry_size}"
    return lines


def symbol_lines(obj):
    lines = {}
    groups = {name for name, s in obj.sections.items() if "G" in s["flags"]}
    for name, (value, size, kind, bind, visibility, where) in obj.symbols.items():
        if bind not in ("GLOBAL", "WEAK") or where in groups:
            continue
        if where == "COM":
            kind = "common"
        lines[name] = f"value={value:#x} size={size} {kind} {bind} {visibility} in {where}"
    return lines


def masked_contents(obj):
    masked = {}
    for name in obj.compared_sections():
        data = bytearray(obj.contents(name))
        for section, offset, kind, _ in obj.relocations:
            if section == name:
                width = struct.calcsize(ADDEND_FORMATS.get(kind, "<i"))
                data[offset:offset + width] = bytes(width)
        masked[name] = bytes(data)
    return masked


def differences(gas, nasm):
    found = []

    def note(check, text):
        found.append(f"{check} {text}")

    for check, view in (("sections", section_lines), ("symbols", symbol_lines)):
        a, b = view(gas), view(nasm)
        for name in sorted(set(a) | set(b)):
            if a.get(name) != b.get(name):
                note(check, f"{name}: gas {a.get(name)} | nasm {b.get(name)}")
    a, b = masked_contents(gas), masked_contents(nasm)
    for name in sorted(set(a) & set(b)):
        if a[name] != b[name]:
            at = next((i for i, (x, y) in enumerate(zip(a[name], b[name])) if x != y), min(len(a[name]), len(b[name])))
            note("contents", f"{name} at {at:#x}: gas {a[name][at:at + 8].hex(' ')} | nasm {b[name][at:at + 8].hex(' ')}")
    a, b = gas.relocation_table(), nasm.relocation_table()
    for key in sorted(set(a) | set(b)):
        if a.get(key) != b.get(key):
            note("relocations", f"{key[0]}+{key[1]:#x}: gas {a.get(key)} | nasm {b.get(key)}")
    return found


def main():
    converter, cases = os.path.abspath(sys.argv[1]), [os.path.abspath(case) for case in sys.argv[2:]]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for case in cases:
            name = os.path.basename(case)[:-2]
            with open(case, encoding="latin-1") as f:
                text = f.read()
            listed = for_target(read_case_entries(case, CHECKS), "elf32")
            # This GNU as does not know clang's address-significance tables, which hold no bytes.
            gas_input = os.path.join(work, name + ".gas.s")
            with open(gas_input, "w", encoding="latin-1") as f:
                f.write(re.sub(r"^\s*\.addrsig.*$", "", text, flags=re.M))
            gas_object, asm, nasm_object = (os.path.join(work, name + suffix) for suffix in (".gas.o", ".asm", ".nasm.o"))
            steps = (["as", "--32", "-o", gas_object, gas_input], [converter, case, asm],
                     ["nasm", "-f", "elf32", "-o", nasm_object, asm])
            for step in steps:
                run = subprocess.run(step, capture_output=True, text=True, cwd=os.path.dirname(case))
                if run.returncode != 0:
                    print(f"{name}: {step[0]} failed\n{run.stderr}")
                    failed = True
                    break
            else:
                found = differences(elf_object(gas_object), elf_object(nasm_object))
                unexplained, used = classify(found, listed)
                if unexplained:
                    print(f"{name}: {len(unexplained)} unlisted differences")
                    for line in unexplained[:12]:
                        print("   ", line)
                    failed = True
                for entry in stale(listed, used, CHECKS):
                    print(f"{name}: '# differs: {entry.target} {entry.pattern.pattern}' is stale: remove it")
                    failed = True
    print("objects differ" if failed else f"{len(cases)} cases: objects equal")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
