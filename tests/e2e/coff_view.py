"""What the object comparison reads from a 32-bit COFF object (i686 Windows):
the sections with their characteristics, bytes and relocations, and the
external symbols."""

import struct

from object_view import ObjectView, RawReloc, Section, Symbol, settle

I386_MACHINE = 0x14C
# Characteristic bit -> word, for the bits besides the kind (code, data, bss)
# that decide how a section is loaded.
CHARACTERISTICS = ((0x200, "info"),
                   (0x800, "remove"), (0x1000, "comdat"), (0x2000000, "discard"),
                   (0x20000000, "exec"), (0x40000000, "read"), (0x80000000, "write"))
ALIGN_MASK, ALIGN_SHIFT = 0x00F00000, 20
RELOC_NAMES = {0: "ABSOLUTE", 6: "DIR32", 7: "DIR32NB", 0xA: "SECTION", 0xB: "SECREL",
               0x14: "REL32"}
# Bytes of the field a relocation patches, where it is not four.
RELOC_WIDTHS = {0: 0, 0xA: 2}
CLASS_EXTERNAL, CLASS_STATIC, CLASS_WEAK_EXTERNAL = 2, 3, 105


def _kind(characteristics):
    for bit, word in ((0x20, "code"), (0x40, "data"), (0x80, "bss")):
        if characteristics & bit:
            return word
    return "none"


def _words(characteristics):
    words = [word for bit, word in CHARACTERISTICS if characteristics & bit]
    return " ".join(words) or "-"


def _short_name(raw, string_table):
    if raw[:4] == b"\0\0\0\0":
        offset, = struct.unpack_from("<I", raw, 4)
        return _string_at(string_table, offset)
    return raw.rstrip(b"\0").decode("latin-1")


def _string_at(table, offset):
    end = table.index(b"\0", offset)
    return table[offset:end].decode("latin-1")


def read_coff(path, symbol_name=lambda name: name):
    with open(path, "rb") as handle:
        data = handle.read()
    machine, count, _stamp, symbols_at, symbol_count, optional, _flags = struct.unpack_from("<HHIIIHH", data, 0)
    if machine != I386_MACHINE:
        raise ValueError(f"{path}: not an i386 COFF object")
    string_table = data[symbols_at + 18 * symbol_count:]

    raw_symbols = []
    index = 0
    while index < symbol_count:
        entry = data[symbols_at + 18 * index:symbols_at + 18 * (index + 1)]
        value, section, kind, storage, aux = struct.unpack_from("<IhHBB", entry, 8)
        raw_symbols.append((index, _short_name(entry[:8], string_table), value, section, kind, storage))
        index += 1 + aux

    view = ObjectView()
    section_names = {}
    headers_at = 20 + optional
    for number in range(1, count + 1):
        header = data[headers_at + 40 * (number - 1):headers_at + 40 * number]
        name = header[:8].rstrip(b"\0").decode("latin-1")
        if name.startswith("/"):
            name = _string_at(string_table, int(name[1:]))
        size, contents_at, relocs_at, _lines, reloc_count, _line_count, characteristics = \
            struct.unpack_from("<IIIIHHI", header, 16)
        section_names[number] = name
        align_code = (characteristics & ALIGN_MASK) >> ALIGN_SHIFT
        contents = None if characteristics & 0x80 else data[contents_at:contents_at + size]
        section = Section(name, _kind(characteristics), _words(characteristics & ~ALIGN_MASK),
                          1 << (align_code - 1) if align_code else 0, size, 0, contents)
        for i in range(reloc_count):
            offset, symbol, kind = struct.unpack_from("<IIH", data, relocs_at + 10 * i)
            section.relocs.append((offset, kind, symbol))
        view.sections[f"{name}#{number}" if name in view.sections else name] = section

    # A relocation against a symbol defined in this file is read as its section
    # and offset: gas writes it so, and on COFF no other file can take the
    # definition's place. The field of such a relocation already holds the
    # symbol's offset in its section plus the addend (the i386 COFF convention
    # of GNU as, which keeps a symbol it relocates against in a .linkonce
    # section), so the symbol's own offset is not added again.
    names_by_index = {}  # index -> (name, place of a symbol defined here or None)
    for index, name, value, section, kind, storage in raw_symbols:
        is_section_symbol = storage == CLASS_STATIC and section > 0 and name == section_names.get(section)
        if is_section_symbol:
            names_by_index[index] = (name, None)
        elif storage != CLASS_WEAK_EXTERNAL and section > 0:
            names_by_index[index] = (symbol_name(name), (section_names[section], 0))
        else:
            names_by_index[index] = (symbol_name(name), None)
        if storage not in (CLASS_EXTERNAL, CLASS_WEAK_EXTERNAL):
            continue
        if section == 0:
            where = f"COM(size {value})" if value else "UND"
        elif section == -1:
            where = "ABS"
        else:
            where = f"{section_names.get(section, section)}+{value:#x}"
        binding = "WEAK" if storage == CLASS_WEAK_EXTERNAL else "GLOBAL"
        shown = symbol_name(name)
        view.symbols[shown] = Symbol(shown, binding, "FUNC" if kind >> 4 == 2 else "NOTYPE",
                                     0, "DEFAULT", where)

    for section in view.sections.values():
        raw = [RawReloc(offset, RELOC_NAMES.get(kind, hex(kind)), RELOC_WIDTHS.get(kind, 4),
                        *names_by_index.get(symbol, (str(symbol), None)))
               for offset, kind, symbol in section.relocs]
        section.relocs = []
        settle(section, raw)
    return view
