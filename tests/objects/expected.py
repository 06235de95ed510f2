"""The listed differences of a suite: each entry a target, a pattern and a
reason, one a line,

    elf32  ^section \\.eh_frame: only in gas$  ||  why NASM's object differs here

"--" lines are remarks. The target is elf32, win32, elf64 or "any". The pattern is
a Python regular expression searched in the suite's difference lines; it
starts with "^" and the first word of the lines it matches, their kind, one
of the words the suite's lines begin with. An entry of the target under test
that matches nothing in a full run of a part that writes its kind of line is
stale, and the run fails.

A case file of a suite lists the differences of that case alone in the same
format, an entry a line after "# differs:"."""

import re
from dataclasses import dataclass

TARGETS = ("elf32", "win32", "elf64", "any")
CASE_MARK = "# differs:"


@dataclass
class Entry:
    line: int
    target: str
    kind: str  # the first word of the lines it matches
    pattern: re.Pattern
    reason: str


def _entry(text, number, kinds, where):
    rule, separator, reason = text.partition("||")
    target, _, pattern = rule.strip().partition(" ")
    pattern = pattern.strip()
    kind = next((k for k in kinds if pattern.startswith(f"^{k} ")), None)
    if not separator or not reason.strip() or target not in TARGETS or kind is None:
        raise ValueError(f"{where}:{number}: want 'TARGET ^KIND PATTERN || reason',"
                         f" TARGET one of {', '.join(TARGETS)}, KIND one of {', '.join(kinds)}")
    return Entry(number, target, kind, re.compile(pattern), reason.strip())


def read_expected(path, kinds):
    """The entries of the file; kinds are the first words its patterns may name."""
    entries = []
    with open(path, encoding="utf-8") as text:
        for number, raw in enumerate(text, 1):
            line = raw.strip()
            if line and not line.startswith("--"):
                entries.append(_entry(line, number, kinds, path))
    return entries


def read_case_entries(path, kinds):
    """The entries a case file lists for itself."""
    entries = []
    with open(path, encoding="latin-1") as text:
        for number, raw in enumerate(text, 1):
            if raw.startswith(CASE_MARK):
                entries.append(_entry(raw[len(CASE_MARK):].strip(), number, kinds, path))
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
