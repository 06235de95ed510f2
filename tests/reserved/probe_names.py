#!/usr/bin/python3
"""Asks NASM which of the candidate words (one a line on standard input) it
reserves: a word is reserved when the lines
    NAME:
    dd NAME
    mov eax, [NAME]
or the lines of a common block as the default mode defines one
    NAME  times 4 db 0
    dd NAME
do not assemble, or assemble to something else than the same lines with
NASM's "$" prefix before every NAME. Prints the reserved words, sorted."""

import concurrent.futures
import os
import subprocess
import sys
import tempfile

SHAPES = ["{0}:\ndd {0}\nmov eax, [{0}]\n", "{0}  times 4 db 0\ndd {0}\n"]


def assemble(folder, text):
    """NASM's messages and the object's symbols and code, or None on an error.
    The file names are the same for every run: NASM records them."""
    os.mkdir(folder)
    with open(os.path.join(folder, "name.asm"), "w") as out:
        out.write("section .text\n" + text)
    done = subprocess.run(["nasm", "-f", "elf32", "-o", "name.o", "name.asm"],
                          capture_output=True, text=True, cwd=folder)
    if done.returncode != 0:
        return None
    dump = subprocess.run(["objdump", "-dr", "-t", "name.o"], capture_output=True, text=True, cwd=folder)
    return done.stderr, dump.stdout


def is_reserved(word):
    with tempfile.TemporaryDirectory(prefix="qvxres") as folder:
        for number, shape in enumerate(SHAPES):
            escaped = assemble(os.path.join(folder, f"escaped{number}"), shape.format("$" + word))
            if escaped is None:
                return None  # not a name NASM takes at all
            plain = assemble(os.path.join(folder, f"plain{number}"), shape.format(word))
            if plain != escaped:
                return True
        return False


def main():
    words = sorted({line.strip() for line in sys.stdin if line.strip()})
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        verdicts = list(pool.map(is_reserved, words))
    for word, verdict in zip(words, verdicts):
        if verdict:
            print(word)
        elif verdict is None:
            print(f"not a name: {word}", file=sys.stderr)


if __name__ == "__main__":
    main()
