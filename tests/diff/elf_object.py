"""Reads what the comparison needs from a 32-bit little-endian ELF object:
section contents, symbols and REL relocations."""

import struct
from dataclasses import dataclass, field

SHT_SYMTAB = 2
SHT_STRTAB = 3
SHT_NOBITS = 8
SHT_REL = 9
STT_SECTION = 3
SHN_UNDEF = 0
SHN_LORESERVE = 0xFF00

# Relocation type -> (width of the patched field, pc-relative).
RELOC_FIELDS = {
    1: (4, False),   # R_386_32
    2: (4, True),    # R_386_PC32
    20: (2, False),  # R_386_16
    21: (2, True),   # R_386_PC16
    22: (1, False),  # R_386_8
    23: (1, True),   # R_386_PC8
}
RELOC_NAMES = {1: "R_386_32", 2: "R_386_PC32", 20: "R_386_16",
               21: "R_386_PC16", 22: "R_386_8", 23: "R_386_PC8"}


@dataclass
class Symbol:
    name: str
    value: int
    section: str | None  # None for undefined, absolute and common symbols
    is_section: bool
    is_undefined: bool


@dataclass
class Reloc:
    offset: int
    type: int
    symbol: Symbol


@dataclass
class ElfObject:
    sections: dict = field(default_factory=dict)   # name -> bytes
    symbols: list = field(default_factory=list)
    relocs: dict = field(default_factory=dict)     # section name -> [Reloc]


def _c_string(table, offset):
    end = table.index(b"\0", offset)
    return table[offset:end].decode("latin-1")


def read_elf(path):
    data = open(path, "rb").read()
    if data[:4] != b"\x7fELF" or data[4] != 1:
        raise ValueError(f"{path}: not a 32-bit ELF object")
    shoff, = struct.unpack_from("<I", data, 0x20)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 0x2E)
    headers = [struct.unpack_from("<IIIIIIIIII", data, shoff + i * shentsize)
               for i in range(shnum)]
    names_at = headers[shstrndx][4]
    section_names = [_c_string(data, names_at + h[0]) for h in headers]

    obj = ElfObject()
    for name, h in zip(section_names, headers):
        kind, offset, size = h[1], h[4], h[5]
        if kind == SHT_NOBITS:
            obj.sections[name] = bytes(size)
        elif kind not in (SHT_SYMTAB, SHT_STRTAB, SHT_REL) and name:
            obj.sections[name] = data[offset:offset + size]

    symtab_index = next(i for i, h in enumerate(headers) if h[1] == SHT_SYMTAB)
    symtab = headers[symtab_index]
    strtab = headers[symtab[6]]
    strings = data[strtab[4]:strtab[4] + strtab[5]]
    for i in range(symtab[5] // 16):
        st_name, value, _size, info, _other, shndx = struct.unpack_from(
            "<IIIBBH", data, symtab[4] + 16 * i)
        is_section = (info & 0xF) == STT_SECTION
        in_section = SHN_UNDEF < shndx < SHN_LORESERVE
        section = section_names[shndx] if in_section else None
        name = section if is_section else _c_string(strings, st_name)
        obj.symbols.append(Symbol(name, value, section, is_section, shndx == SHN_UNDEF))

    for h in headers:
        if h[1] != SHT_REL or h[6] != symtab_index:
            continue
        target = section_names[h[7]]
        entries = obj.relocs.setdefault(target, [])
        for i in range(h[5] // 8):
            offset, info = struct.unpack_from("<II", data, h[4] + 8 * i)
            entries.append(Reloc(offset, info & 0xFF, obj.symbols[info >> 8]))
    return obj
