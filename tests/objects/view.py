"""An object file as the gas-against-NASM comparison sees it, whatever its
format: sections by name with their attributes, bytes and relocations, and
the symbols visible outside the file.

A relocation is held as the linker reads it: its type, its symbol and its
addend, the addend taken out of the bytes where the format keeps it there
(REL, COFF), and the patched field reads zero either way. A symbol local to
the file counts as its section and offset, so a reference to a local label is
the same whether the object names the label (gas does in some sections) or
the section symbol with the offset in the addend (NASM always does); a wrong
offset is still a different addend. The readers say where else a definition
in the file counts as its place.

From ELF the view keeps the allocated sections and .note.GNU-stack, which
decides whether the stack is executable; from COFF every section."""

import dataclasses
from dataclasses import dataclass, field

from . import coff, elf


@dataclass
class Reloc:
    offset: int
    type: str
    symbol: str  # a section symbol, or a local symbol, is named after its section
    addend: int

    def target(self):
        if self.addend == 0:
            return self.symbol
        return f"{self.symbol}{'+' if self.addend > 0 else '-'}{abs(self.addend):#x}"


@dataclass
class Section:
    name: str
    kind: str     # ELF: the section type; COFF: code, data or bss
    flags: str    # readelf's letters, or the COFF characteristics spelt out
    align: int
    size: int
    entsize: int  # the size of an entry of a mergeable section (ELF), else 0
    contents: bytes | None  # None where the section has no bytes in the file
    relocs: list = field(default_factory=list)


@dataclass
class RawReloc:
    """A relocation as the file holds it, before settle()."""
    offset: int
    type: str
    width: int               # bytes of the patched field
    symbol: str
    place: tuple | None      # (section name, offset) when the symbol is local to the file
    addend: int | None = None  # the relocation's own addend; None where it is in the field


@dataclass
class Symbol:
    name: str
    binding: str
    type: str
    size: int
    visibility: str
    where: str    # "UND", "ABS", "COM(...)" or "section+offset"


@dataclass
class ObjectView:
    sections: dict = field(default_factory=dict)   # name -> Section
    symbols: dict = field(default_factory=dict)    # name -> Symbol


def settle(section, raw_relocs):
    """Fills section.relocs from the file's relocations and zeroes the fields
    they patch."""
    contents = bytearray(section.contents or b"")
    for raw in sorted(raw_relocs, key=lambda r: r.offset):
        field_bytes = contents[raw.offset:raw.offset + raw.width]
        if raw.addend is not None:
            addend = raw.addend
        else:
            addend = int.from_bytes(field_bytes, "little", signed=True) if len(field_bytes) == raw.width else 0
        symbol = raw.symbol
        if raw.place is not None:
            symbol, addend = raw.place[0], addend + raw.place[1]
        if section.contents is not None:
            contents[raw.offset:raw.offset + raw.width] = bytes(len(field_bytes))
        section.relocs.append(Reloc(raw.offset, raw.type, symbol, addend))
    if section.contents is not None:
        section.contents = bytes(contents)


def nasm_spelling_to_gas(name):
    """NASM's object names gas's local labels with "?" for the leading dot."""
    return "." + name[1:] if name.startswith("?") else name


def read_view(path, symbol_name=lambda name: name):
    """The view of the ELF or COFF object at path. symbol_name turns the
    file's spelling of a symbol into gas's (the NASM side spells gas's local
    labels differently)."""
    with open(path, "rb") as handle:
        is_elf = handle.read(4) == b"\x7fELF"
    return _elf_view(elf.read_elf(path), symbol_name) if is_elf else _coff_view(coff.read_coff(path), symbol_name)


# An offset from the GOT reaches the definition in this file whatever its
# binding (a linker refuses it against a symbol another module could supply),
# so it reads as the definition's section and offset like a local symbol.
GOT_OFFSETS = ("R_386_GOTOFF", "R_X86_64_GOTOFF64")


def _elf_kept(section):
    return elf.is_allocated(section) or section.name == ".note.GNU-stack"


def _elf_where(symbol):
    if symbol.shndx == elf.SHN_UNDEF:
        return "UND"
    if symbol.shndx == elf.SHN_ABS:
        return "ABS"
    if symbol.shndx == elf.SHN_COMMON:
        return f"COM(align {symbol.value})"
    if symbol.section is not None:
        return f"{symbol.section}+{symbol.value:#x}"
    return hex(symbol.shndx)


# gas's no-op instructions that pad code to an alignment, by ELF class: as
# many of the longest one as fit, then the one of the length left.
CODE_FILLS = {
    32: (b"", b"\x90", b"\x66\x90", b"\x8d\x76\x00", b"\x8d\x74\x26\x00", b"\x8d\x74\x26\x00\x90",
         b"\x8d\xb6\x00\x00\x00\x00", b"\x8d\xb4\x26\x00\x00\x00\x00"),
    64: (b"", b"\x90", b"\x66\x90", b"\x0f\x1f\x00", b"\x0f\x1f\x40\x00", b"\x0f\x1f\x44\x00\x00",
         b"\x66\x0f\x1f\x44\x00\x00", b"\x0f\x1f\x80\x00\x00\x00\x00", b"\x0f\x1f\x84\x00\x00\x00\x00\x00",
         b"\x66\x0f\x1f\x84\x00\x00\x00\x00\x00", b"\x66\x2e\x0f\x1f\x84\x00\x00\x00\x00\x00",
         b"\x66\x66\x2e\x0f\x1f\x84\x00\x00\x00\x00\x00"),
}


def code_fill(length, elf_class=32):
    fills = CODE_FILLS[elf_class]
    longest = len(fills) - 1
    return fills[longest] * (length // longest) + fills[length % longest]


def _elf_view(obj, symbol_name):
    view = ObjectView()
    # Sections of one name (clang's COMDAT .text.startup or .init_array beside
    # the plain one) read as one, each after the last at its alignment, as
    # NASM's one section of that name holds them: by section index, where its
    # bytes start in that one.
    base = {}
    for index, section in enumerate(obj.sections):
        if not _elf_kept(section):
            continue
        kept = view.sections.get(section.name)
        if kept is None:
            base[index] = 0
            view.sections[section.name] = Section(section.name, elf.type_name(obj, section),
                                                  elf.flag_letters(obj, section) or "-", section.align,
                                                  section.size, section.entsize, section.contents)
            continue
        align = max(section.align, 1)
        base[index] = -(-kept.size // align) * align
        if kept.contents is not None and section.contents is not None:
            gap = base[index] - kept.size
            fill = code_fill(gap, obj.elf_class) if "X" in kept.flags else bytes(gap)
            kept.contents = kept.contents + fill + section.contents
        kept.size = base[index] + section.size
        kept.align = max(kept.align, section.align)

    def moved(symbol):
        return dataclasses.replace(symbol, value=symbol.value + base.get(symbol.shndx, 0)) \
            if symbol.section is not None else symbol

    places = []  # by symbol index: (name, place of a definition here or None, whether it is local)
    for symbol in map(moved, obj.symbols):
        name = symbol.name if symbol.type == elf.STT_SECTION else symbol_name(symbol.name)
        defined_here = symbol.section is not None and symbol.type not in (elf.STT_SECTION, elf.STT_FILE)
        places.append((name, (symbol.section, symbol.value) if defined_here else None, symbol.is_local))
        if symbol.is_local or not name:
            continue
        view.symbols[name] = Symbol(name, elf.STB_NAMES.get(symbol.binding, str(symbol.binding)),
                                    elf.STT_NAMES.get(symbol.type, str(symbol.type)), symbol.size,
                                    elf.STV_NAMES[symbol.visibility], _elf_where(symbol))
    raw = {}
    for index, section in enumerate(obj.sections):
        if index not in base or not section.relocations:
            continue
        for reloc in section.relocations:
            name, place, is_local = places[reloc.symbol.index]
            keeps_place = is_local or reloc.type.name in GOT_OFFSETS
            raw.setdefault(section.name, []).append(
                RawReloc(reloc.offset + base[index], reloc.type.name, reloc.type.width, name,
                         place if keeps_place else None, reloc.addend))
    for name, relocs in raw.items():
        settle(view.sections[name], relocs)
    return view


# Characteristic bit -> word, for the bits besides the kind (code, data, bss)
# that decide how a section is loaded.
COFF_KINDS = ((0x20, "code"), (0x40, "data"), (0x80, "bss"))
COFF_CHARACTERISTICS = ((0x200, "info"),
                        (0x800, "remove"), (0x1000, "comdat"), (0x2000000, "discard"),
                        (0x20000000, "exec"), (0x40000000, "read"), (0x80000000, "write"))
COFF_ALIGN_MASK, COFF_ALIGN_SHIFT = 0x00F00000, 20


def _coff_kind(characteristics):
    return next((word for bit, word in COFF_KINDS if characteristics & bit), "none")


def _coff_words(characteristics):
    return " ".join(word for bit, word in COFF_CHARACTERISTICS if characteristics & bit) or "-"


def _coff_view(obj, symbol_name):
    view = ObjectView()
    names = {}  # section number -> the name it has in the view
    for section in obj.sections:
        align_code = (section.characteristics & COFF_ALIGN_MASK) >> COFF_ALIGN_SHIFT
        shown = f"{section.name}#{section.number}" if section.name in view.sections else section.name
        names[section.number] = section.name
        view.sections[shown] = Section(section.name, _coff_kind(section.characteristics),
                                       _coff_words(section.characteristics & ~COFF_ALIGN_MASK),
                                       1 << (align_code - 1) if align_code else 0, section.size, 0,
                                       section.contents)

    # A relocation against a symbol defined in this file is read as its section
    # and offset: gas writes it so, and on COFF no other file can take the
    # definition's place. The field of such a relocation already holds the
    # symbol's offset in its section plus the addend (the i386 COFF convention
    # of GNU as, which keeps a symbol it relocates against in a .linkonce
    # section), so the symbol's own offset is not added again.
    places = {}  # symbol index -> (name, place of a symbol defined here or None)
    for symbol in obj.symbols.values():
        number, storage = symbol.section_number, symbol.storage_class
        is_section_symbol = storage == coff.CLASS_STATIC and number > 0 and symbol.name == names.get(number)
        if is_section_symbol:
            places[symbol.index] = (symbol.name, None)
        elif storage != coff.CLASS_WEAK_EXTERNAL and number > 0:
            places[symbol.index] = (symbol_name(symbol.name), (names[number], 0))
        else:
            places[symbol.index] = (symbol_name(symbol.name), None)
        if storage not in (coff.CLASS_EXTERNAL, coff.CLASS_WEAK_EXTERNAL):
            continue
        if number == 0:
            where = f"COM(size {symbol.value})" if symbol.value else "UND"
        elif number == -1:
            where = "ABS"
        else:
            where = f"{names.get(number, number)}+{symbol.value:#x}"
        binding = "WEAK" if storage == coff.CLASS_WEAK_EXTERNAL else "GLOBAL"
        shown = symbol_name(symbol.name)
        view.symbols[shown] = Symbol(shown, binding, "FUNC" if symbol.type >> 4 == 2 else "NOTYPE",
                                     0, "DEFAULT", where)

    for section, source in zip(view.sections.values(), obj.sections):
        settle(section, [RawReloc(reloc.offset, reloc.type.name, reloc.type.width,
                                  *places.get(reloc.symbol_index, (str(reloc.symbol_index), None)))
                         for reloc in source.relocations])
    return view
