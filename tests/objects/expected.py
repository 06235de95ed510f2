"""The listed differences of a suite: each entry a target, a pattern and a
reason, one a line,

    elf32  ^section \\.eh_frame: only in gas$  ||  why NASM's object differs here

"--" lines are remarks. The target is elf32, win32 or "any". The pattern is
a Python regular expression searched in the suite's difference lines; it
starts with "^" and the first word of the lines it matches, their kind, one
of the words the suite's lines begin with. An entry of the target under test
that matches nothing in a full run of a part that writes its kind of line is
stale, and the run fails."""

import re
from dataclasses import dataclass

TARGETS = ("elf32", "win32", "any")


@dataclass
class Entry:
    line: int
    target: str
    kind: str  # the first word of the lines it matches
    pattern: re.Pattern
    reason: str


def read_expected(path, kinds):
    """The entries of the file; kinds are the first words its patterns may name."""
    entries = []
    with open(path, encoding="utf-8") as text:
        for number, raw in enumerate(text, 1):
            line = raw.strip()
            if not line or line.startswith("--"):
                continue
            rule, separator, reason = line.partition("||")
            target, _, pattern = rule.strip().partition(" ")
            pattern = pattern.strip()
            kind = next((k for k in kinds if pattern.startswith(f"^{k} ")), None)
            if not separator or not reason.strip() or target not in TARGETS or kind is None:
                raise ValueError(f"{path}:{number}: want 'TARGET ^KIND PATTERN || reason',"
                                 f" TARGET one of {', '.join(TARGETS)}, KIND one of {', '.join(kinds)}")
            entries.append(Entry(number, target, kind, re.compile(pattern), reason.strip()))
    return entries


def for_target(entries, target):
    return [entry for entry in entries if entry.target in (target, "any")]


def classify(found, entries):
    """The differences no entry explains, and the line numbers of the entries that
    explained some."""
    unexplained, used = [], set()
    for difference in found:
        entry = next((e for e in entries if e.pattern.search(difference)), None)
        if entry is None:
            unexplained.append(difference)
        else:
            used.add(entry.line)
    return unexplained, used


def stale(entries, used, kinds_written):
    """The entries that explained nothing in a full run that writes lines of
    kinds_written."""
    return [entry for entry in entries if entry.kind in kinds_written and entry.line not in used]
