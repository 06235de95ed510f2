"""Reads a little-endian ELF relocatable object of class 32 or 64 from its
bytes: the section headers with their contents, the symbol table and the REL
or RELA relocations of each section."""

import struct
from dataclasses import dataclass, field

from .relocation_types import R_386, R_X86_64, look_up

EM_386, EM_X86_64 = 3, 62
RELOCATION_TYPES = {EM_386: R_386, EM_X86_64: R_X86_64}

SHT_SYMTAB, SHT_RELA, SHT_NOBITS, SHT_REL, SHT_SYMTAB_SHNDX = 2, 4, 8, 9, 18
SHT_NAMES = {0: "NULL", 1: "PROGBITS", 2: "SYMTAB", 3: "STRTAB", 4: "RELA", 5: "HASH",
             6: "DYNAMIC", 7: "NOTE", 8: "NOBITS", 9: "REL", 14: "INIT_ARRAY",
             15: "FINI_ARRAY", 16: "PREINIT_ARRAY", 17: "GROUP", 18: "SYMTAB_SHNDX"}
# Processor-specific section types, by machine.
SHT_MACHINE_NAMES = {EM_X86_64: {0x70000001: "X86_64_UNWIND"}}
SHF_ALLOC = 0x2
# Flag bit -> readelf's letter, in readelf's order; then the machine's own.
SHF_LETTERS = ((0x1, "W"), (0x2, "A"), (0x4, "X"), (0x10, "M"), (0x20, "S"), (0x40, "I"),
               (0x80, "L"), (0x100, "O"), (0x200, "G"), (0x400, "T"), (0x800, "C"),
               (0x80000000, "E"))
SHF_MACHINE_LETTERS = {EM_X86_64: ((0x10000000, "l"),)}
STB_LOCAL = 0
STB_NAMES = {0: "LOCAL", 1: "GLOBAL", 2: "WEAK", 10: "UNIQUE"}
STT_SECTION, STT_FILE = 3, 4
STT_NAMES = {0: "NOTYPE", 1: "OBJECT", 2: "FUNC", 3: "SECTION", 4: "FILE", 5: "COMMON", 6: "TLS",
             10: "IFUNC"}
STV_NAMES = {0: "DEFAULT", 1: "INTERNAL", 2: "HIDDEN", 3: "PROTECTED"}
SHN_UNDEF, SHN_LORESERVE, SHN_ABS, SHN_COMMON, SHN_XINDEX = 0, 0xFF00, 0xFFF1, 0xFFF2, 0xFFFF


@dataclass(frozen=True)
class Layout:
    """Where the fields of the headers and entries of one class lie."""
    section_table: tuple  # (format of e_shoff, its offset, offset of e_shentsize..e_shstrndx)
    section_header: str   # name type flags addr offset size link info addralign entsize
    symbol: str
    symbol_fields: tuple  # the order of name, value, size, info, other, shndx in symbol
    relocation: str       # offset, info
    addend: str           # what RELA adds to an entry
    symbol_shift: int     # r_info >> symbol_shift is the symbol, the rest the type


LAYOUTS = {
    1: Layout(("<I", 0x20, 0x2E), "<IIIIIIIIII", "<IIIBBH", (0, 1, 2, 3, 4, 5), "<II", "i", 8),
    2: Layout(("<Q", 0x28, 0x3A), "<IIQQQQIIQQ", "<IBBHQQ", (0, 4, 5, 1, 2, 3), "<QQ", "q", 32),
}


@dataclass
class ElfRelocation:
    offset: int
    type: object        # a RelocationType
    symbol: object      # the ElfSymbol it refers to
    addend: int | None  # RELA's addend; None for REL, whose addend is in the patched field


@dataclass
class ElfSection:
    index: int
    name: str
    type: int
    flags: int
    size: int
    link: int
    info: int
    align: int
    entsize: int
    contents: bytes | None  # None for a section with no bytes in the file (NOBITS)
    relocations: list = field(default_factory=list)  # ElfRelocations patching this section


@dataclass
class ElfSymbol:
    index: int
    name: str  # a section symbol is named after its section
    value: int
    size: int
    binding: int
    type: int
    visibility: int
    shndx: int              # the section index, the extended one where the table has SHN_XINDEX
    section: str | None     # the name of the section it is defined in; None if undefined, absolute or common

    @property
    def is_local(self):
        return self.binding == STB_LOCAL

    @property
    def is_section(self):
        return self.type == STT_SECTION

    @property
    def is_undefined(self):
        return self.shndx == SHN_UNDEF


@dataclass
class ElfObject:
    elf_class: int  # 32 or 64
    machine: int
    sections: list  # ElfSections by index
    symbols: list   # ElfSymbols by index

    def section(self, name):
        """The first section of that name, or None."""
        return next((s for s in self.sections if s.name == name), None)


def _c_string(data, offset):
    end = data.index(b"\0", offset)
    return data[offset:end].decode("latin-1")


def type_name(obj, section):
    known = SHT_NAMES.get(section.type) or SHT_MACHINE_NAMES.get(obj.machine, {}).get(section.type)
    return known or hex(section.type)


def flag_letters(obj, section):
    """readelf's letters for the flags ("" for none)."""
    letters = SHF_LETTERS + SHF_MACHINE_LETTERS.get(obj.machine, ())
    return "".join(letter for bit, letter in letters if section.flags & bit)


def is_allocated(section):
    return bool(section.flags & SHF_ALLOC)


def read_elf(path):
    with open(path, "rb") as handle:
        data = handle.read()
    if data[:4] != b"\x7fELF" or data[4] not in LAYOUTS or data[5] != 1:
        raise ValueError(f"{path}: not a little-endian ELF object of class 32 or 64")
    layout = LAYOUTS[data[4]]
    machine, = struct.unpack_from("<H", data, 0x12)
    offset_format, offset_at, counts_at = layout.section_table
    shoff, = struct.unpack_from(offset_format, data, offset_at)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, counts_at)
    headers = [struct.unpack_from(layout.section_header, data, shoff + shentsize * i)
               for i in range(shnum or 1)]
    if shnum == 0 and shoff:
        # More sections than the header's field holds: section 0 carries the count.
        headers += [struct.unpack_from(layout.section_header, data, shoff + shentsize * i)
                    for i in range(1, headers[0][5])]
    if shstrndx == SHN_XINDEX:
        shstrndx = headers[0][6]
    names_at = headers[shstrndx][4]

    sections = []
    for index, (name, kind, flags, _addr, offset, size, link, info, align, entsize) in enumerate(headers):
        contents = None if kind == SHT_NOBITS else data[offset:offset + size]
        sections.append(ElfSection(index, _c_string(data, names_at + name), kind, flags, size, link, info,
                                   align, entsize, contents))
    obj = ElfObject(32 if data[4] == 1 else 64, machine, sections, [])

    symtab = next((s for s in sections if s.type == SHT_SYMTAB), None)
    if symtab is None:
        return obj
    strings = sections[symtab.link].contents
    extended = next((s.contents for s in sections if s.type == SHT_SYMTAB_SHNDX and s.link == symtab.index), None)
    entry_size = struct.calcsize(layout.symbol)
    for index in range(symtab.size // entry_size):
        raw = struct.unpack_from(layout.symbol, symtab.contents, entry_size * index)
        name_at, value, size, info, other, shndx = (raw[i] for i in layout.symbol_fields)
        if shndx == SHN_XINDEX and extended is not None:
            shndx, = struct.unpack_from("<I", extended, 4 * index)
            in_section = shndx < len(sections)
        else:
            in_section = SHN_UNDEF < shndx < min(SHN_LORESERVE, len(sections))
        section = sections[shndx].name if in_section else None
        kind = info & 0xF
        name = section if kind == STT_SECTION and section is not None else _c_string(strings, name_at)
        obj.symbols.append(ElfSymbol(index, name, value, size, info >> 4, kind, other & 3, shndx, section))

    types = RELOCATION_TYPES.get(machine, {})
    for table in sections:
        if table.type not in (SHT_REL, SHT_RELA) or table.link != symtab.index:
            continue
        entry = layout.relocation + (layout.addend if table.type == SHT_RELA else "")
        entry_size = struct.calcsize(entry)
        patched = sections[table.info].relocations
        for at in range(0, table.size - entry_size + 1, entry_size):
            offset, info, *addend = struct.unpack_from(entry, table.contents, at)
            number = info & ((1 << layout.symbol_shift) - 1)
            patched.append(ElfRelocation(offset, look_up(types, number, str(number)),
                                         obj.symbols[info >> layout.symbol_shift], addend[0] if addend else None))
    return obj
