"""Cuts an assembled object into the bytes of each source line.

Every source line N is preceded by the label qvl_N on both sides, so a line's
bytes run from its label to the next label of the same section. Relocated
fields are compared by what they point at, not by their in-place value, since
a local target sits at a different offset whenever an earlier line (a string
with CR LF, say) has a different length: a target is the set of labels at its
place, and two targets agree when their sets meet."""

from dataclasses import dataclass

LINE_LABEL = "qvl_"
SHOWN_BYTES = 24
# The relocations the default mode's code holds, of plain and PC-relative
# fields; others are left out of the comparison.
FOLLOWED_RELOCATIONS = {"R_386_32", "R_386_PC32", "R_386_16", "R_386_PC16", "R_386_8", "R_386_PC8"}


def line_label(index):
    return f"{LINE_LABEL}{index}"


def symbol_name(name):
    """The name as the converted source spells it: dots become underscores."""
    return name.replace(".", "_")


@dataclass
class LineBytes:
    section: str
    data: bytes          # with the fields of local relocations zeroed
    relocs: tuple        # (offset in line, type name, the names of the target)

    def shown(self):
        text = self.data[:SHOWN_BYTES].hex(" ") or "(no bytes)"
        if len(self.data) > SHOWN_BYTES:
            text += f" ... ({len(self.data)} bytes)"
        for offset, kind, targets in self.relocs:
            named = sorted(targets, key=lambda name: (name.startswith(LINE_LABEL), name))
            text += f"  [{kind} {named[0]} at +{offset}]"
        return text

    def matches(self, other):
        """The same section and bytes, and relocations of the same kinds at the
        same places, each to a place that both objects name alike."""
        return (self.section == other.section and self.data == other.data
                and relocs_match(self.relocs, other.relocs))


def relocs_match(ours, theirs):
    """Relocation lists agree: the same offsets and kinds, and targets whose
    sets of names meet (a label that one side's object has at that place the
    other may lack, or share with a label that gives no bytes)."""
    if len(ours) != len(theirs):
        return False
    return all(a[:2] == b[:2] and a[2] & b[2] for a, b in zip(ours, theirs))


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

    def names_at(self, section, offset):
        """Every label naming section+offset, line labels included, and every
        compiler label of the section with the distance ("_buf+64", "_w+-32"):
        a place where one side dropped bytes that the other has is still
        named alike."""
        entries = self.at.get(section, [])
        names = {symbol_name(name) for value, name in entries if value == offset}
        names |= {f"{symbol_name(name)}+{offset - value}" for value, name in entries
                  if value != offset and not name.startswith(LINE_LABEL)}
        return frozenset(names or {f"{section}+{offset}"})


def _reloc_target(reloc, labels, field):
    sym = reloc.symbol
    if sym.section is None:
        return frozenset({symbol_name(sym.name)}), False
    addend = int.from_bytes(field, "little", signed=True)
    offset = sym.value + addend + (reloc.type.width if reloc.type.pc_relative else 0)
    return labels.names_at(sym.section, offset), True


def _contents(obj, name):
    """The section's bytes, zeros for a section that has none in the file."""
    section = obj.section(name)
    if section is None:
        return b""
    return section.contents if section.contents is not None else bytes(section.size)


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
        size = len(_contents(obj, section))
        for (value, index), following in zip(entries, entries[1:] + [(size, None)]):
            ends[index] = following[0]

    result = []
    for index in range(line_count):
        if index not in starts:
            result.append(None)
            continue
        section, start = starts[index]
        end = ends[index]
        data = bytearray(_contents(obj, section)[start:end])
        relocs = []
        for reloc in obj.section(section).relocations:
            if not start <= reloc.offset < end or reloc.type.name not in FOLLOWED_RELOCATIONS:
                continue
            width = reloc.type.width
            at = reloc.offset - start
            target, masked = _reloc_target(reloc, labels, bytes(data[at:at + width]))
            if masked:
                data[at:at + width] = bytes(width)
            relocs.append((at, reloc.type.name, target))
        result.append(LineBytes(section, bytes(data), tuple(sorted(relocs, key=lambda r: r[:2]))))
    return result
