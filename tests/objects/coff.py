"""Reads a COFF object of i386 or amd64 Windows from its bytes: the section
headers with their contents and relocations, and the symbol table."""

import struct
from dataclasses import dataclass, field

from .relocation_types import IMAGE_REL_AMD64, IMAGE_REL_I386, look_up

IMAGE_FILE_MACHINE_I386, IMAGE_FILE_MACHINE_AMD64 = 0x14C, 0x8664
RELOCATION_TYPES = {IMAGE_FILE_MACHINE_I386: IMAGE_REL_I386, IMAGE_FILE_MACHINE_AMD64: IMAGE_REL_AMD64}
IMAGE_SCN_CNT_UNINITIALIZED_DATA = 0x80
IMAGE_SCN_LNK_NRELOC_OVFL = 0x01000000
SYMBOL_SIZE, SECTION_HEADER_SIZE, RELOCATION_SIZE = 18, 40, 10
CLASS_EXTERNAL, CLASS_STATIC, CLASS_WEAK_EXTERNAL = 2, 3, 105


@dataclass
class CoffSymbol:
    index: int
    name: str
    value: int
    section_number: int  # 1-based; 0 undefined (or common, with a value), -1 absolute, -2 debugging
    type: int
    storage_class: int
    aux: bytes           # the auxiliary records that follow it, 18 bytes each


@dataclass
class CoffRelocation:
    offset: int
    type: object           # a RelocationType
    symbol_index: int
    symbol: object         # the CoffSymbol at that index, or None where no symbol starts there


@dataclass
class CoffSection:
    number: int  # 1-based, as symbols refer to it
    name: str
    characteristics: int
    size: int
    contents: bytes | None  # None for uninitialised data
    relocations: list = field(default_factory=list)


@dataclass
class CoffObject:
    machine: int
    sections: list  # CoffSections in file order (number 1 first)
    symbols: dict   # index -> CoffSymbol (auxiliary records take indexes of their own)

    def section(self, name):
        """The first section of that name, or None."""
        return next((s for s in self.sections if s.name == name), None)


def _string_at(table, offset):
    end = table.index(b"\0", offset)
    return table[offset:end].decode("latin-1")


def _symbol_name(raw, strings):
    if raw[:4] == b"\0\0\0\0":
        offset, = struct.unpack_from("<I", raw, 4)
        return _string_at(strings, offset)
    return raw.rstrip(b"\0").decode("latin-1")


def read_coff(path):
    with open(path, "rb") as handle:
        data = handle.read()
    machine, count, _stamp, symbols_at, symbol_count, optional, _flags = struct.unpack_from("<HHIIIHH", data, 0)
    if machine not in RELOCATION_TYPES:
        raise ValueError(f"{path}: not a COFF object of i386 or amd64")
    strings = data[symbols_at + SYMBOL_SIZE * symbol_count:]
    types = RELOCATION_TYPES[machine]

    symbols = {}
    index = 0
    while index < symbol_count:
        at = symbols_at + SYMBOL_SIZE * index
        value, section, kind, storage, aux_count = struct.unpack_from("<IhHBB", data, at + 8)
        aux = data[at + SYMBOL_SIZE:at + SYMBOL_SIZE * (1 + aux_count)]
        symbols[index] = CoffSymbol(index, _symbol_name(data[at:at + 8], strings), value, section, kind,
                                    storage, aux)
        index += 1 + aux_count

    obj = CoffObject(machine, [], symbols)
    headers_at = 20 + optional
    for number in range(1, count + 1):
        at = headers_at + SECTION_HEADER_SIZE * (number - 1)
        name = data[at:at + 8].rstrip(b"\0").decode("latin-1")
        if name.startswith("/"):
            name = _string_at(strings, int(name[1:]))
        size, contents_at, relocations_at, _lines, relocation_count, _line_count, characteristics = \
            struct.unpack_from("<IIIIHHI", data, at + 16)
        uninitialised = characteristics & IMAGE_SCN_CNT_UNINITIALIZED_DATA
        section = CoffSection(number, name, characteristics, size,
                              None if uninitialised else data[contents_at:contents_at + size])
        first = 0
        if characteristics & IMAGE_SCN_LNK_NRELOC_OVFL and relocation_count == 0xFFFF:
            # More relocations than the header's field holds: the first one carries the count.
            relocation_count, = struct.unpack_from("<I", data, relocations_at)
            first = 1
        for i in range(first, relocation_count):
            offset, symbol, kind = struct.unpack_from("<IIH", data, relocations_at + RELOCATION_SIZE * i)
            section.relocations.append(CoffRelocation(offset, look_up(types, kind, hex(kind)), symbol,
                                                      symbols.get(symbol)))
        obj.sections.append(section)
    return obj
