"""The listed object differences: each entry a target, a pattern and a reason.

    elf32  ^section \\.eh_frame: only in gas$  ||  why NASM's object differs here

"--" lines are remarks. The target is elf32, win32 or "any". The pattern is
a Python regular expression searched in the difference lines of
compare_objects.py, in the line "refused PROGRAM/FILE.s: FATAL: ..." of a
conversion the tool refused (status 255), or in the line "output PROGRAM
[CONFIG]: line N: native '...' | converted '...'" (or ": exit: native ...,
converted ...") of a converted program that does not run as the native one
does; it starts with "^" and the line's first word. An entry of the target under test that matches nothing in a full
run of a part that writes its kind of line is stale, and the run fails."""

import re
from dataclasses import dataclass


# The kinds of line each part of a run writes.
OBJECT_KINDS = ("section", "reloc", "symbol", "refused")
PROGRAM_KINDS = ("refused", "output")
KINDS = (*OBJECT_KINDS, "output")


@dataclass
class Entry:
    line: int
    target: str
    kind: str  # the first word of the lines it matches
    pattern: re.Pattern
    reason: str


def read_expected(path):
    entries = []
    with open(path, encoding="utf-8") as text:
        for number, raw in enumerate(text, 1):
            line = raw.strip()
            if not line or line.startswith("--"):
                continue
            rule, separator, reason = line.partition("||")
            target, _, pattern = rule.strip().partition(" ")
            pattern = pattern.strip()
            kind = next((k for k in KINDS if pattern.startswith(f"^{k} ")), None)
            if not separator or not reason.strip() or kind is None:
                raise ValueError(f"{path}:{number}: want 'TARGET ^KIND PATTERN || reason',"
                                 f" KIND one of {', '.join(KINDS)}")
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
