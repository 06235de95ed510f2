"""The relocation types of each machine the -f modes write for, one table a
machine, as elf.h and the PE format name them: the number, the name, the bytes
of the field the relocation patches (where a REL relocation keeps its addend)
and whether the linker subtracts the field's own address."""

from dataclasses import dataclass


@dataclass(frozen=True)
class RelocationType:
    number: int
    name: str
    width: int
    pc_relative: bool


def _table(*rows):
    return {number: RelocationType(number, name, width, pc_relative)
            for number, name, width, pc_relative in rows}


PC, ABSOLUTE = True, False

R_386 = _table(
    (0, "R_386_NONE", 0, ABSOLUTE),
    (1, "R_386_32", 4, ABSOLUTE),
    (2, "R_386_PC32", 4, PC),
    (3, "R_386_GOT32", 4, ABSOLUTE),
    (4, "R_386_PLT32", 4, PC),
    (5, "R_386_COPY", 0, ABSOLUTE),
    (6, "R_386_GLOB_DAT", 4, ABSOLUTE),
    (7, "R_386_JMP_SLOT", 4, ABSOLUTE),
    (8, "R_386_RELATIVE", 4, ABSOLUTE),
    (9, "R_386_GOTOFF", 4, ABSOLUTE),
    (10, "R_386_GOTPC", 4, PC),
    (11, "R_386_32PLT", 4, ABSOLUTE),
    (14, "R_386_TLS_TPOFF", 4, ABSOLUTE),
    (15, "R_386_TLS_IE", 4, ABSOLUTE),
    (16, "R_386_TLS_GOTIE", 4, ABSOLUTE),
    (17, "R_386_TLS_LE", 4, ABSOLUTE),
    (18, "R_386_TLS_GD", 4, ABSOLUTE),
    (19, "R_386_TLS_LDM", 4, ABSOLUTE),
    (20, "R_386_16", 2, ABSOLUTE),
    (21, "R_386_PC16", 2, PC),
    (22, "R_386_8", 1, ABSOLUTE),
    (23, "R_386_PC8", 1, PC),
    (24, "R_386_TLS_GD_32", 4, ABSOLUTE),
    (25, "R_386_TLS_GD_PUSH", 4, ABSOLUTE),
    (26, "R_386_TLS_GD_CALL", 4, ABSOLUTE),
    (27, "R_386_TLS_GD_POP", 4, ABSOLUTE),
    (28, "R_386_TLS_LDM_32", 4, ABSOLUTE),
    (29, "R_386_TLS_LDM_PUSH", 4, ABSOLUTE),
    (30, "R_386_TLS_LDM_CALL", 4, ABSOLUTE),
    (31, "R_386_TLS_LDM_POP", 4, ABSOLUTE),
    (32, "R_386_TLS_LDO_32", 4, ABSOLUTE),
    (33, "R_386_TLS_IE_32", 4, ABSOLUTE),
    (34, "R_386_TLS_LE_32", 4, ABSOLUTE),
    (35, "R_386_TLS_DTPMOD32", 4, ABSOLUTE),
    (36, "R_386_TLS_DTPOFF32", 4, ABSOLUTE),
    (37, "R_386_TLS_TPOFF32", 4, ABSOLUTE),
    (38, "R_386_SIZE32", 4, ABSOLUTE),
    (39, "R_386_TLS_GOTDESC", 4, ABSOLUTE),
    # A marker on the call through a TLS descriptor: it patches nothing.
    (40, "R_386_TLS_DESC_CALL", 0, ABSOLUTE),
    (41, "R_386_TLS_DESC", 4, ABSOLUTE),
    (42, "R_386_IRELATIVE", 4, ABSOLUTE),
    (43, "R_386_GOT32X", 4, ABSOLUTE),
)

R_X86_64 = _table(
    (0, "R_X86_64_NONE", 0, ABSOLUTE),
    (1, "R_X86_64_64", 8, ABSOLUTE),
    (2, "R_X86_64_PC32", 4, PC),
    (3, "R_X86_64_GOT32", 4, ABSOLUTE),
    (4, "R_X86_64_PLT32", 4, PC),
    (5, "R_X86_64_COPY", 0, ABSOLUTE),
    (6, "R_X86_64_GLOB_DAT", 8, ABSOLUTE),
    (7, "R_X86_64_JUMP_SLOT", 8, ABSOLUTE),
    (8, "R_X86_64_RELATIVE", 8, ABSOLUTE),
    (9, "R_X86_64_GOTPCREL", 4, PC),
    (10, "R_X86_64_32", 4, ABSOLUTE),
    (11, "R_X86_64_32S", 4, ABSOLUTE),
    (12, "R_X86_64_16", 2, ABSOLUTE),
    (13, "R_X86_64_PC16", 2, PC),
    (14, "R_X86_64_8", 1, ABSOLUTE),
    (15, "R_X86_64_PC8", 1, PC),
    (16, "R_X86_64_DTPMOD64", 8, ABSOLUTE),
    (17, "R_X86_64_DTPOFF64", 8, ABSOLUTE),
    (18, "R_X86_64_TPOFF64", 8, ABSOLUTE),
    (19, "R_X86_64_TLSGD", 4, PC),
    (20, "R_X86_64_TLSLD", 4, PC),
    (21, "R_X86_64_DTPOFF32", 4, ABSOLUTE),
    (22, "R_X86_64_GOTTPOFF", 4, PC),
    (23, "R_X86_64_TPOFF32", 4, ABSOLUTE),
    (24, "R_X86_64_PC64", 8, PC),
    (25, "R_X86_64_GOTOFF64", 8, ABSOLUTE),
    (26, "R_X86_64_GOTPC32", 4, PC),
    (27, "R_X86_64_GOT64", 8, ABSOLUTE),
    (28, "R_X86_64_GOTPCREL64", 8, PC),
    (29, "R_X86_64_GOTPC64", 8, PC),
    (30, "R_X86_64_GOTPLT64", 8, ABSOLUTE),
    (31, "R_X86_64_PLTOFF64", 8, ABSOLUTE),
    (32, "R_X86_64_SIZE32", 4, ABSOLUTE),
    (33, "R_X86_64_SIZE64", 8, ABSOLUTE),
    (34, "R_X86_64_GOTPC32_TLSDESC", 4, PC),
    # A marker on the call through a TLS descriptor: it patches nothing.
    (35, "R_X86_64_TLSDESC_CALL", 0, ABSOLUTE),
    (36, "R_X86_64_TLSDESC", 16, ABSOLUTE),
    (37, "R_X86_64_IRELATIVE", 8, ABSOLUTE),
    (38, "R_X86_64_RELATIVE64", 8, ABSOLUTE),
    (41, "R_X86_64_GOTPCRELX", 4, PC),
    (42, "R_X86_64_REX_GOTPCRELX", 4, PC),
)

IMAGE_REL_I386 = _table(
    (0x00, "IMAGE_REL_I386_ABSOLUTE", 0, ABSOLUTE),
    (0x01, "IMAGE_REL_I386_DIR16", 2, ABSOLUTE),
    (0x02, "IMAGE_REL_I386_REL16", 2, PC),
    (0x06, "IMAGE_REL_I386_DIR32", 4, ABSOLUTE),
    (0x07, "IMAGE_REL_I386_DIR32NB", 4, ABSOLUTE),
    (0x09, "IMAGE_REL_I386_SEG12", 2, ABSOLUTE),
    (0x0A, "IMAGE_REL_I386_SECTION", 2, ABSOLUTE),
    (0x0B, "IMAGE_REL_I386_SECREL", 4, ABSOLUTE),
    (0x0C, "IMAGE_REL_I386_TOKEN", 4, ABSOLUTE),
    (0x0D, "IMAGE_REL_I386_SECREL7", 1, ABSOLUTE),
    (0x14, "IMAGE_REL_I386_REL32", 4, PC),
)

IMAGE_REL_AMD64 = _table(
    (0x00, "IMAGE_REL_AMD64_ABSOLUTE", 0, ABSOLUTE),
    (0x01, "IMAGE_REL_AMD64_ADDR64", 8, ABSOLUTE),
    (0x02, "IMAGE_REL_AMD64_ADDR32", 4, ABSOLUTE),
    (0x03, "IMAGE_REL_AMD64_ADDR32NB", 4, ABSOLUTE),
    (0x04, "IMAGE_REL_AMD64_REL32", 4, PC),
    # REL32_N: the field ends N bytes before the instruction does.
    (0x05, "IMAGE_REL_AMD64_REL32_1", 4, PC),
    (0x06, "IMAGE_REL_AMD64_REL32_2", 4, PC),
    (0x07, "IMAGE_REL_AMD64_REL32_3", 4, PC),
    (0x08, "IMAGE_REL_AMD64_REL32_4", 4, PC),
    (0x09, "IMAGE_REL_AMD64_REL32_5", 4, PC),
    (0x0A, "IMAGE_REL_AMD64_SECTION", 2, ABSOLUTE),
    (0x0B, "IMAGE_REL_AMD64_SECREL", 4, ABSOLUTE),
    (0x0C, "IMAGE_REL_AMD64_SECREL7", 1, ABSOLUTE),
    (0x0D, "IMAGE_REL_AMD64_TOKEN", 4, ABSOLUTE),
    (0x0E, "IMAGE_REL_AMD64_SREL32", 4, PC),
    (0x0F, "IMAGE_REL_AMD64_PAIR", 0, ABSOLUTE),
    (0x10, "IMAGE_REL_AMD64_SSPAN32", 4, PC),
)


def look_up(table, number, unknown_name):
    """The row of the number; a type the table lacks gets the name given and a
    four-byte field."""
    row = table.get(number)
    return row if row is not None else RelocationType(number, unknown_name, 4, ABSOLUTE)
