"""An object file as the comparison sees it, whatever its format: sections by
name with their attributes, bytes and relocations, and the symbols visible
outside the file.

A relocation is held as the linker reads it: its type, its symbol and its
addend, the addend taken out of the bytes (which then read zero there). A
symbol local to the file counts as its section and offset, so a reference to
a local label is the same whether the object names the label (gas does in
some sections) or the section symbol with the offset in the addend (NASM
always does); a wrong offset is still a different addend. The readers say
where else a definition in the file counts as its place."""

from dataclasses import dataclass, field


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
    width: int               # bytes of the patched field, where the addend is
    symbol: str
    place: tuple | None      # (section name, offset) when the symbol is local to the file


def settle(section, raw_relocs):
    """Fills section.relocs from the file's relocations and zeroes the fields
    they patch."""
    contents = bytearray(section.contents or b"")
    for raw in sorted(raw_relocs, key=lambda r: r.offset):
        field_bytes = contents[raw.offset:raw.offset + raw.width]
        addend = int.from_bytes(field_bytes, "little", signed=True) if len(field_bytes) == raw.width else 0
        symbol = raw.symbol
        if raw.place is not None:
            symbol, addend = raw.place[0], addend + raw.place[1]
        if section.contents is not None:
            contents[raw.offset:raw.offset + raw.width] = bytes(len(field_bytes))
        section.relocs.append(Reloc(raw.offset, raw.type, symbol, addend))
    if section.contents is not None:
        section.contents = bytes(contents)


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
