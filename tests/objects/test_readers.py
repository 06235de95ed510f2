#!/usr/bin/python3
"""The readers against objects gas makes here from a small source, one for
each format and machine: the sections, symbols and relocations read back as
the source has them, an addend the same whether the format keeps it in the
patched field (REL, COFF) or in the relocation (RELA). A case whose assembler
is not installed is skipped."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from dataclasses import dataclass

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from objects import coff, elf  # noqa: E402
from objects.view import read_view  # noqa: E402

# The same lines for both ELF classes; WIDE is a field of the machine's
# widest data word against ext.
ELF_SOURCE = """\
	.text
	.globl f
	.type f, @function
f:	call ext
	ret
	.size f, .-f
	.data
	.align 4
local:	.long 7
	.long ext+8
	.long local+4
	.weak w
	.hidden w
w:	.byte 1
	WIDE
	.comm c,16,8
	.section .rodata.str1.1,"aMS",@progbits,1
	.string "hi"
	.bss
	.zero 12
	.section .note.GNU-stack,"",@progbits
"""

COFF_I386_SOURCE = """\
	.text
	.globl _f
_f:	call _ext
	movl $_table+4, %eax
	ret
	.data
	.globl _table
_table:	.long 1, 2
	.long _ext+8
	.section .rdata,"dr"
	.ascii "hi\\0"
	.bss
	.space 12
"""

COFF_AMD64_SOURCE = """\
	.text
	.globl f
f:	call ext
	movl table(%rip), %eax
	ret
	.data
	.globl table
table:	.long 1, 2
	.quad ext+8
	.rva f
	.section .rdata,"dr"
	.ascii "hi\\0"
	.bss
	.space 12
"""


@dataclass
class Case:
    name: str
    assembler: list
    source: str
    machine: int
    sections: dict     # name -> (kind, size, contents or None), as the view has them
    symbols: dict      # name -> (binding, type, visibility, where)
    relocations: dict  # section -> [(offset, type, symbol, addend)]


ELF_SECTIONS = {".text": ("PROGBITS", 6, None), ".data": ("PROGBITS", None, None),
                ".bss": ("NOBITS", 12, None), ".rodata.str1.1": ("PROGBITS", 3, b"hi\0"),
                ".note.GNU-stack": ("PROGBITS", 0, b"")}
ELF_SYMBOLS = {"f": ("GLOBAL", "FUNC", "DEFAULT", ".text+0x0"), "ext": ("GLOBAL", "NOTYPE", "DEFAULT", "UND"),
               "w": ("WEAK", "NOTYPE", "HIDDEN", ".data+0xc"), "c": ("GLOBAL", "OBJECT", "DEFAULT", "COM(align 8)")}
COFF_SECTIONS = {".text": ("code", None, None), ".data": ("data", None, None), ".bss": ("bss", None, None),
                 ".rdata": ("data", None, None)}

CASES = (
    Case("ELF class 32", ["as", "--32"], ELF_SOURCE.replace("WIDE", ".word ext+2"), elf.EM_386,
         ELF_SECTIONS, ELF_SYMBOLS,
         {".text": [(1, "R_386_PC32", "ext", -4)],
          ".data": [(4, "R_386_32", "ext", 8), (8, "R_386_32", ".data", 4), (13, "R_386_16", "ext", 2)]}),
    Case("ELF class 64", ["as", "--64"], ELF_SOURCE.replace("WIDE", ".quad ext-16"), elf.EM_X86_64,
         ELF_SECTIONS, ELF_SYMBOLS,
         {".text": [(1, "R_X86_64_PLT32", "ext", -4)],
          ".data": [(4, "R_X86_64_32", "ext", 8), (8, "R_X86_64_32", ".data", 4),
                    (13, "R_X86_64_64", "ext", -16)]}),
    Case("COFF i386", ["i686-w64-mingw32-as"], COFF_I386_SOURCE, coff.IMAGE_FILE_MACHINE_I386, COFF_SECTIONS,
         {"_f": ("GLOBAL", "NOTYPE", "DEFAULT", ".text+0x0"), "_table": ("GLOBAL", "NOTYPE", "DEFAULT", ".data+0x0"),
          "_ext": ("GLOBAL", "NOTYPE", "DEFAULT", "UND")},
         {".text": [(1, "IMAGE_REL_I386_REL32", "_ext", 0), (6, "IMAGE_REL_I386_DIR32", ".data", 4)],
          ".data": [(8, "IMAGE_REL_I386_DIR32", "_ext", 8)]}),
    Case("COFF amd64", ["x86_64-w64-mingw32-as"], COFF_AMD64_SOURCE, coff.IMAGE_FILE_MACHINE_AMD64, COFF_SECTIONS,
         {"f": ("GLOBAL", "NOTYPE", "DEFAULT", ".text+0x0"), "table": ("GLOBAL", "NOTYPE", "DEFAULT", ".data+0x0"),
          "ext": ("GLOBAL", "NOTYPE", "DEFAULT", "UND")},
         {".text": [(1, "IMAGE_REL_AMD64_REL32", "ext", 0), (7, "IMAGE_REL_AMD64_REL32", ".data", 0)],
          ".data": [(8, "IMAGE_REL_AMD64_ADDR64", "ext", 8), (16, "IMAGE_REL_AMD64_ADDR32NB", ".text", 0)]}),
)


def assemble(case, folder):
    if shutil.which(case.assembler[0]) is None:
        raise unittest.SkipTest(f"{case.assembler[0]} is not installed")
    source, obj = os.path.join(folder, "case.s"), os.path.join(folder, "case.o")
    with open(source, "w") as out:
        out.write(case.source)
    subprocess.run([*case.assembler, "-o", obj, source], check=True)
    return obj


class Readers(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="objects-readers-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def test_view_reads_back_the_source(self):
        for case in CASES:
            with self.subTest(case.name):
                view = read_view(assemble(case, self.folder))
                self.assertEqual(set(view.sections), set(case.sections))
                for name, (kind, size, contents) in case.sections.items():
                    section = view.sections[name]
                    self.assertEqual(section.kind, kind, name)
                    if size is not None:
                        self.assertEqual(section.size, size, name)
                    if contents is not None:
                        self.assertEqual(section.contents[:len(contents)], contents, name)
                self.assertIsNone(view.sections[".bss"].contents)
                self.assertEqual({name: (s.binding, s.type, s.visibility, s.where) for name, s in view.symbols.items()},
                                 case.symbols)
                for name, wanted in case.relocations.items():
                    self.assertEqual([(r.offset, r.type, r.symbol, r.addend) for r in view.sections[name].relocs],
                                     wanted, name)
                self.assertEqual({name for name, s in view.sections.items() if s.relocs}, set(case.relocations))

    def test_view_zeroes_the_patched_fields(self):
        """Whatever the format keeps in a field under a relocation, the view
        holds zeros there, so the bytes compare alike."""
        for case in CASES:
            with self.subTest(case.name):
                view = read_view(assemble(case, self.folder))
                for name in case.relocations:
                    section = view.sections[name]
                    for offset, kind, _, _ in case.relocations[name]:
                        width = 8 if kind.endswith(("_64", "ADDR64")) else 2 if kind.endswith("_16") else 4
                        self.assertEqual(section.contents[offset:offset + width], bytes(width), f"{name}+{offset}")

    def test_elf_addend_in_the_field_or_the_entry(self):
        """Class 32 writes REL (the addend in the field), class 64 RELA (the
        addend in the entry, the field zero)."""
        for case in CASES[:2]:
            with self.subTest(case.name):
                obj = elf.read_elf(assemble(case, self.folder))
                self.assertEqual((obj.elf_class, obj.machine), (32 if case.machine == elf.EM_386 else 64, case.machine))
                data = obj.section(".data")
                ext_plus_8 = next(r for r in data.relocations if r.offset == 4)
                self.assertEqual(ext_plus_8.symbol.name, "ext")
                field = int.from_bytes(data.contents[4:8], "little")
                self.assertEqual((ext_plus_8.addend, field), (None, 8) if obj.elf_class == 32 else (8, 0))
                local = next(s for s in obj.symbols if s.name == "local")
                self.assertEqual((local.section, local.value, local.is_local), (".data", 0, True))
                self.assertTrue(obj.section(".rodata.str1.1").entsize == 1)
                self.assertEqual(elf.flag_letters(obj, obj.section(".rodata.str1.1")), "AMS")

    def test_coff_symbols_and_sections_by_number(self):
        """Auxiliary records take symbol indexes of their own, and a relocation
        names its symbol by index."""
        for case in CASES[2:]:
            with self.subTest(case.name):
                obj = coff.read_coff(assemble(case, self.folder))
                self.assertEqual(obj.machine, case.machine)
                self.assertEqual([s.name for s in obj.sections], [".text", ".data", ".bss", ".rdata"])
                self.assertEqual([s.number for s in obj.sections], [1, 2, 3, 4])
                prefix = "_" if case.machine == coff.IMAGE_FILE_MACHINE_I386 else ""
                # .file and each section symbol have one auxiliary record.
                self.assertEqual({i: s.name for i, s in obj.symbols.items()},
                                 {0: ".file", 2: ".text", 4: ".data", 6: ".bss", 8: ".rdata", 10: prefix + "f",
                                  11: prefix + "table", 12: prefix + "ext"})
                for section in obj.sections:
                    for reloc in section.relocations:
                        self.assertIs(obj.symbols[reloc.symbol_index], reloc.symbol)
                defined = {s.name: s.section_number for s in obj.symbols.values()
                           if s.storage_class == coff.CLASS_EXTERNAL}
                self.assertEqual(defined, {prefix + "f": 1, prefix + "table": 2, prefix + "ext": 0})


if __name__ == "__main__":
    unittest.main()
