"""Cuts an assembled object into the bytes of each source line.

Every source line N is preceded by the label qvl_N on both sides, so a line's
bytes run from its label to the next label of the same section. Relocated
fields are compared by what they point at, not by their in-place value, since
a local target sits at a different offset whenever an earlier line (a string
with CR LF, say) has a different length."""

from dataclasses import dataclass

from elf_object import RELOC_FIELDS, RELOC_NAMES

LINE_LABEL = "qvl_"
SHOWN_BYTES = 24


def line_label(index):
    return f"{LINE_LABEL}{index}"


def symbol_name(name):
    """The name as the converted source spells it: dots become underscores."""
    return name.replace(".", "_")


@dataclass
class LineBytes:
    section: str
    data: bytes          # with the fields of local relocations zeroed
    relocs: tuple        # (offset in line, type name, target)

    def shown(self):
        text = self.data[:SHOWN_BYTES].hex(" ") or "(no bytes)"
        if len(self.data) > SHOWN_BYTES:
            text += f" ... ({len(self.data)} bytes)"
        for offset, kind, target in self.relocs:
            text += f"  [{kind} {target} at +{offset}]"
        return text

    def key(self):
        return (self.section, self.data, self.relocs)


class LabelIndex:
    """The labels of one object by section and offset."""

    def __init__(self, obj):
        self.at = {}
        for sym in obj.symbols:
            if sym.section is None or sym.is_section or not sym.name:
                continue
            self.at.setdefault(sym.section, []).append((sym.value, sym.name))
        for entries in self.at.values():
            entries.sort()

    def name_at(self, section, offset):
        """A label naming section+offset; compiler labels before line labels."""
        exact = [name for value, name in self.at.get(section, []) if value == offset]
        named = sorted(n for n in exact if not n.startswith(LINE_LABEL))
        if named or exact:
            return symbol_name((named or exact)[0])
        below = [(value, name) for value, name in self.at.get(section, []) if value < offset]
        if not below:
            return f"{section}+{offset}"
        value, name = below[-1]
        return f"{symbol_name(name)}+{offset - value}"


def _reloc_target(reloc, obj, labels, field):
    width, pc_relative = RELOC_FIELDS[reloc.type]
    sym = reloc.symbol
    if sym.section is None:
        return symbol_name(sym.name), False
    addend = int.from_bytes(field, "little", signed=True)
    offset = sym.value + addend + (width if pc_relative else 0)
    return labels.name_at(sym.section, offset), True


def cut_lines(obj, line_count):
    """LineBytes for each source line index 0..line_count-1 (None where the label is missing)."""
    labels = LabelIndex(obj)
    starts = {}
    for sym in obj.symbols:
        if sym.name.startswith(LINE_LABEL) and sym.section is not None:
            starts[int(sym.name[len(LINE_LABEL):])] = (sym.section, sym.value)

    ends = {}
    by_section = {}
    for index, (section, value) in starts.items():
        by_section.setdefault(section, []).append((value, index))
    for section, entries in by_section.items():
        entries.sort()
        size = len(obj.sections.get(section, b""))
        for (value, index), following in zip(entries, entries[1:] + [(size, None)]):
            ends[index] = following[0]

    result = []
    for index in range(line_count):
        if index not in starts:
            result.append(None)
            continue
        section, start = starts[index]
        end = ends[index]
        data = bytearray(obj.sections.get(section, b"")[start:end])
        relocs = []
        for reloc in obj.relocs.get(section, []):
            if not start <= reloc.offset < end or reloc.type not in RELOC_FIELDS:
                continue
            width = RELOC_FIELDS[reloc.type][0]
            at = reloc.offset - start
            target, masked = _reloc_target(reloc, obj, labels, bytes(data[at:at + width]))
            if masked:
                data[at:at + width] = bytes(width)
            relocs.append((at, RELOC_NAMES[reloc.type], target))
        result.append(LineBytes(section, bytes(data), tuple(sorted(relocs))))
    return result
