"""An object file as the comparison sees it, whatever its format: sections by
name with their attributes, bytes and relocations, and the symbols visible
outside the file."""

from dataclasses import dataclass, field


@dataclass
class Reloc:
    offset: int
    type: str
    symbol: str  # a section symbol is named after its section


@dataclass
class Section:
    name: str
    kind: str     # ELF: the section type; COFF: code, data or bss
    flags: str    # readelf's letters, or the COFF characteristics spelt out
    align: int
    size: int
    contents: bytes | None  # None where the section has no bytes in the file
    relocs: list = field(default_factory=list)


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
