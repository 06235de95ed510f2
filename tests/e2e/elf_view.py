"""What the object comparison reads from a 32-bit ELF relocatable object: the
sections a program is made of (allocated ones, and .note.GNU-stack, which
decides whether the stack is executable), their relocations, and the symbols
seen outside the file."""

import struct

from object_view import ObjectView, RawReloc, Section, Symbol, settle

SHT_NAMES = {0: "NULL", 1: "PROGBITS", 2: "SYMTAB", 3: "STRTAB", 4: "RELA", 5: "HASH",
             6: "DYNAMIC", 7: "NOTE", 8: "NOBITS", 9: "REL", 14: "INIT_ARRAY",
             15: "FINI_ARRAY", 16: "PREINIT_ARRAY", 17: "GROUP", 18: "SYMTAB_SHNDX"}
SHT_NOBITS, SHT_REL, SHT_SYMTAB = 8, 9, 2
SHF_ALLOC = 0x2
# Flag bit -> readelf's letter, in readelf's order.
SHF_LETTERS = ((0x1, "W"), (0x2, "A"), (0x4, "X"), (0x10, "M"), (0x20, "S"), (0x40, "I"),
               (0x80, "L"), (0x100, "O"), (0x200, "G"), (0x400, "T"), (0x800, "C"),
               (0x80000000, "E"))
STB_NAMES = {0: "LOCAL", 1: "GLOBAL", 2: "WEAK", 10: "UNIQUE"}
STT_NAMES = {0: "NOTYPE", 1: "OBJECT", 2: "FUNC", 3: "SECTION", 4: "FILE", 5: "COMMON", 6: "TLS",
             10: "IFUNC"}
STV_NAMES = {0: "DEFAULT", 1: "INTERNAL", 2: "HIDDEN", 3: "PROTECTED"}
STT_SECTION, STT_FILE, STB_LOCAL = 3, 4, 0
SHN_UNDEF, SHN_ABS, SHN_COMMON, SHN_LORESERVE = 0, 0xFFF1, 0xFFF2, 0xFF00
R_386_NAMES = {0: "R_386_NONE", 1: "R_386_32", 2: "R_386_PC32", 3: "R_386_GOT32", 4: "R_386_PLT32",
               9: "R_386_GOTOFF", 10: "R_386_GOTPC", 14: "R_386_TLS_TPOFF", 15: "R_386_TLS_IE",
               16: "R_386_TLS_GOTIE", 17: "R_386_TLS_LE", 18: "R_386_TLS_GD", 19: "R_386_TLS_LDM",
               20: "R_386_16", 21: "R_386_PC16", 22: "R_386_8", 23: "R_386_PC8",
               32: "R_386_TLS_LDO_32", 35: "R_386_TLS_DTPMOD32", 36: "R_386_TLS_DTPOFF32",
               37: "R_386_TLS_TPOFF32", 43: "R_386_GOT32X"}
# Bytes of the field a relocation patches, where it is not four.
R_386_WIDTHS = {0: 0, 20: 2, 21: 2, 22: 1, 23: 1}
# An offset from the GOT reaches the definition in this file whatever its
# binding (a linker refuses it against a symbol another module could supply),
# so it reads as the definition's section and offset like a local symbol.
R_386_GOTOFF = 9


def _c_string(table, offset):
    end = table.index(b"\0", offset)
    return table[offset:end].decode("latin-1")


def _flag_letters(flags):
    return "".join(letter for bit, letter in SHF_LETTERS if flags & bit) or "-"


def _kept(name, header):
    return bool(header[2] & SHF_ALLOC) or name == ".note.GNU-stack"


def read_elf(path, symbol_name=lambda name: name):
    """symbol_name turns the file's spelling of a symbol into gas's (the NASM side
    spells gas's local labels differently)."""
    with open(path, "rb") as handle:
        data = handle.read()
    if data[:4] != b"\x7fELF" or data[4] != 1:
        raise ValueError(f"{path}: not a 32-bit ELF object")
    shoff, = struct.unpack_from("<I", data, 0x20)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 0x2E)
    headers = [struct.unpack_from("<IIIIIIIIII", data, shoff + i * shentsize) for i in range(shnum)]
    names_at = headers[shstrndx][4]
    section_names = [_c_string(data, names_at + h[0]) for h in headers]

    view = ObjectView()
    for name, h in zip(section_names, headers):
        if not _kept(name, h):
            continue
        kind, flags, offset, size, align, entsize = h[1], h[2], h[4], h[5], h[8], h[9]
        contents = None if kind == SHT_NOBITS else data[offset:offset + size]
        view.sections[name] = Section(name, SHT_NAMES.get(kind, hex(kind)), _flag_letters(flags),
                                      align, size, entsize, contents)

    symtab_index = next((i for i, h in enumerate(headers) if h[1] == SHT_SYMTAB), None)
    if symtab_index is None:
        return view
    symtab = headers[symtab_index]
    strtab = headers[symtab[6]]
    strings = data[strtab[4]:strtab[4] + strtab[5]]
    by_index = []  # (name, place of a definition here or None, whether it is local)
    for i in range(symtab[5] // 16):
        st_name, value, size, info, other, shndx = struct.unpack_from("<IIIBBH", data, symtab[4] + 16 * i)
        binding, kind = info >> 4, info & 0xF
        if kind == STT_SECTION:
            name = section_names[shndx]
        else:
            name = symbol_name(_c_string(strings, st_name))
        defined_here = SHN_UNDEF < shndx < SHN_LORESERVE and kind not in (STT_SECTION, STT_FILE)
        place = (section_names[shndx], value) if defined_here else None
        by_index.append((name, place, binding == STB_LOCAL))
        if binding == STB_LOCAL or not name:
            continue
        if shndx == SHN_UNDEF:
            where = "UND"
        elif shndx == SHN_ABS:
            where = "ABS"
        elif shndx == SHN_COMMON:
            where = f"COM(align {value})"
        elif shndx < SHN_LORESERVE:
            where = f"{section_names[shndx]}+{value:#x}"
        else:
            where = hex(shndx)
        view.symbols[name] = Symbol(name, STB_NAMES.get(binding, str(binding)),
                                    STT_NAMES.get(kind, str(kind)), size,
                                    STV_NAMES[other & 3], where)

    for h in headers:
        if h[1] != SHT_REL or h[6] != symtab_index or section_names[h[7]] not in view.sections:
            continue
        raw = []
        for i in range(h[5] // 8):
            offset, info = struct.unpack_from("<II", data, h[4] + 8 * i)
            kind = info & 0xFF
            symbol, place, is_local = by_index[info >> 8]
            raw.append(RawReloc(offset, R_386_NAMES.get(kind, str(kind)), R_386_WIDTHS.get(kind, 4),
                                symbol, place if is_local or kind == R_386_GOTOFF else None))
        settle(view.sections[section_names[h[7]]], raw)
    return view
