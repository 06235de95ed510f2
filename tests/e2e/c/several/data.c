/* The data side: const tables, common storage, and the strong definition that
   overrides a weak one. */
#include "shared.h"

const unsigned crc_nibbles[16] = {
    0x00000000, 0x1db71064, 0x3b6e20c8, 0x26d930ac, 0x76dc4190, 0x6b6b51f4, 0x4db26158, 0x5005713c,
    0xedb88320, 0xf00f9344, 0xd6d6a3e8, 0xcb61b38c, 0x9b64c2b0, 0x86d3d2d4, 0xa00ae278, 0xbdbdf21c,
};

const char *const colours[] = {"red", "green", "blue", 0};

__attribute__((common)) int common_block[8];
int shared_counter = 3;

#ifdef __ELF__
int hook(int value) { return value * 3 + 1; }
#endif
