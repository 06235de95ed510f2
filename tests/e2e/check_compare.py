#!/usr/bin/python3
"""The object comparison sees what it must: gas assembles a small file and a
changed copy, and the comparison of the two objects must report the change
(and report nothing for a file against itself). Run for ELF of class 32 and
64 and for COFF."""

import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from objects.differences import differences
from objects.view import read_view

ELF_BASE = """\
	.section .rodata.str1.1,"aMS",@progbits,1
.LC0:	.string "hi"
	.data
	.align 4
	.globl table
	.type table, @object
	.size table, 8
table:	.long 1, 2
	.text
	.globl f
	.type f, @function
f:	movl $.LC0, %eax
	call g@PLT
	jmp 1f
1:	ret
	.size f, .-f
	.globl caller
caller:	call f
	.globl unused
	.section .note.GNU-stack,"",@progbits
"""

# x86-64 ELF keeps addends in RELA entries, the patched fields zero.
ELF64_BASE = """\
	.text
	.globl f
f:	call g
	movl x(%rip), %eax
	ret
	.globl caller
caller:	call f
	.data
x:	.quad g+8
"""

COFF_BASE = """\
	.text
	.globl _f
_f:	movl $_table, %eax
	call _g
	ret
	.data
	.globl _table
_table:	.long 1, 2
	.section .mine,"dr"
	.ascii "hi\\0"
"""

# (what changes, the text replaced, its replacement, the difference to see)
ELF_CASES = (
    ("a data byte", ".long 1, 2", ".long 1, 3", r"^section \.data: bytes at 0x4: gas 02"),
    ("a second place behind a first", ".long 1, 2", ".long 7, 9", r"^section \.data: bytes at 0x4: gas 02 .* \| nasm 09"),
    ("an instruction's encoding", "jmp 1f", "jmp.d32 1f", r"^section \.text: first change of length at 0xa: gas jmp .*\(eb 00\) \| nasm jmp .*\(e9 00 00 00 00\); size 18 vs 21$"),
    ("a call resolved in the section", "caller:\tcall f", "caller:\t.byte 0xe8\n\t.long f-.-4",
     r"^reloc \.text\+0xe: gas R_386_PC32 f-0x4 \| nasm resolves it in the section$"),
    ("a call resolved elsewhere", "caller:\tcall f", "caller:\t.byte 0xe8\n\t.long f-.-3",
     r"^reloc \.text\+0xe: only in gas R_386_PC32 f-0x4$"),
    ("a relocation's type", "call g@PLT", "call g", r"^reloc \.text\+0x6: gas R_386_PLT32 g-0x4 \| nasm R_386_PC32 g-0x4$"),
    ("a relocation's symbol", "call g@PLT", "call h@PLT", r"^reloc \.text\+0x6: gas R_386_PLT32 g-0x4 \| nasm R_386_PLT32 h-0x4$"),
    ("a relocation's addend", "movl $.LC0, %eax", "movl $.LC0+1, %eax", r"^reloc \.text\+0x1: gas R_386_32 \.rodata\.str1\.1 \| nasm R_386_32 \.rodata\.str1\.1\+0x1$"),
    ("a section's entry size", '.rodata.str1.1,"aMS",@progbits,1', '.rodata.str1.1,"aMS",@progbits,2', r"^section \.rodata\.str1\.1: entsize 1 vs 2$"),
    ("a section's flags", '.rodata.str1.1,"aMS",@progbits,1', '.rodata.str1.1,"a",@progbits', r"^section \.rodata\.str1\.1: flags AMS vs A$"),
    ("a section's alignment", ".align 4", ".align 16", r"^section \.data: align 4 vs 16$"),
    ("a symbol's size", ".size table, 8", ".size table, 4", r"^symbol table: size 8 vs 4, at \.data\+0x0$"),
    ("a symbol's binding", ".globl table", ".weak table", r"^symbol table: binding GLOBAL vs WEAK, at \.data\+0x0$"),
    ("a symbol's visibility", ".globl f", ".globl f\n\t.hidden f", r"^symbol f: visibility DEFAULT vs HIDDEN, at \.text\+0x0$"),
    ("a symbol's type", ".type table, @object", ".type table, @notype", r"^symbol table: type OBJECT vs NOTYPE, at \.data\+0x0$"),
    ("a missing symbol", ".globl table", "", r"^symbol table: only in gas$"),
    ("a missing undefined symbol", "\t.globl unused\n", "", r"^symbol unused: only in gas, undefined$"),
    ("a missing section", '.section .note.GNU-stack,"",@progbits', "", r"^section \.note\.GNU-stack: only in gas$"),
)

COFF_CASES = (
    ("a data byte", ".long 1, 2", ".long 1, 3", r"^section \.data: bytes at 0x4: gas 02"),
    ("a relocation's symbol", "call _g", "call _h", r"^reloc \.text\+0x6: gas IMAGE_REL_I386_REL32 _g \| nasm IMAGE_REL_I386_REL32 _h$"),
    ("a relocation's addend", "movl $_table, %eax", "movl $_table+4, %eax", r"^reloc \.text\+0x1: gas IMAGE_REL_I386_DIR32 \.data \| nasm IMAGE_REL_I386_DIR32 \.data\+0x4$"),
    ("a section's characteristics", '.mine,"dr"', '.mine,"w"', r"^section \.mine: flags .* vs .*write"),
    ("a missing symbol", ".globl _table", "", r"^symbol _table: only in gas$"),
)

ELF64_CASES = (
    ("an addend in the entry", ".quad g+8", ".quad g+9", r"^reloc \.data\+0x0: gas R_X86_64_64 g\+0x8 \| nasm R_X86_64_64 g\+0x9$"),
    ("a PC-relative addend in the entry", "movl x(%rip)", "movl x+4(%rip)",
     r"^reloc \.text\+0x7: gas R_X86_64_PC32 \.data-0x4 \| nasm R_X86_64_PC32 \.data$"),
    ("a relocation's type", ".quad g+8", ".quad g+8-.", r"^reloc \.data\+0x0: gas R_X86_64_64 g\+0x8 \| nasm R_X86_64_PC64 g\+0x8$"),
    ("a call resolved in the section", "caller:\tcall f", "caller:\t.byte 0xe8\n\t.long f-.-4",
     r"^reloc \.text\+0xd: gas R_X86_64_PLT32 f-0x4 \| nasm resolves it in the section$"),
    ("a call resolved elsewhere", "caller:\tcall f", "caller:\t.byte 0xe8\n\t.long f-.-3",
     r"^reloc \.text\+0xd: only in gas R_X86_64_PLT32 f-0x4$"),
)

FORMATS = (
    ("ELF", ["as", "--32"], "objdump", ELF_BASE, ELF_CASES),
    ("ELF64", ["as", "--64"], "objdump", ELF64_BASE, ELF64_CASES),
    ("COFF", ["i686-w64-mingw32-as"], "i686-w64-mingw32-objdump", COFF_BASE, COFF_CASES),
)


def assemble(gas, folder, name, text):
    source, obj = os.path.join(folder, name + ".s"), os.path.join(folder, name + ".o")
    with open(source, "w") as out:
        out.write(text)
    subprocess.run([*gas, "-o", obj, source], check=True)
    return obj


def main():
    failures = 0
    with tempfile.TemporaryDirectory(prefix="e2e-check-") as folder:
        for name, gas, objdump, base, cases in FORMATS:
            base_object = assemble(gas, folder, f"{name}-base", base)
            same = differences(read_view(base_object), read_view(base_object), (base_object, base_object), objdump)
            if same:
                failures += 1
                print(f"FAIL {name}: an object against itself differs: {same}")
            for number, (what, old, new, wanted) in enumerate(cases):
                assert old in base, f"{name} case '{what}': '{old}' is not in the base file"
                changed = assemble(gas, folder, f"{name}-{number}", base.replace(old, new, 1))
                found = differences(read_view(base_object), read_view(changed), (base_object, changed), objdump)
                if not any(re.search(wanted, line) for line in found):
                    failures += 1
                    print(f"FAIL {name}: {what} is not reported as /{wanted}/; reported: {found}")
    print(f"{'no' if failures == 0 else failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
