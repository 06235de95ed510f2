/* The code side: a CRC over the nibble table, a weak default, an alias, a
   hidden helper and a constructor. */
#include "shared.h"

static int calls;

unsigned crc32(const void *data, unsigned length) {
  const unsigned char *bytes = data;
  unsigned crc = ~0u;
  calls++;
  for (unsigned i = 0; i < length; i++) {
    crc ^= bytes[i];
    crc = (crc >> 4) ^ crc_nibbles[crc & 15];
    crc = (crc >> 4) ^ crc_nibbles[crc & 15];
  }
  return ~crc;
}

#ifdef __ELF__
__attribute__((weak)) int hook(int value) { return -value; }
#else
int hook(int value) { return value * 3 + 1; }
#endif

static int twice(int value) { return value * 2 + calls; }
int alias_of_twice(int value) __attribute__((alias("twice")));

int lib_calls(void) { return calls; }

int sum_common(void) {
  int sum = 0;
  for (int i = 0; i < 8; i++) sum += common_block[i] * (i + 1);
  return sum;
}

int initialised_at_start;

__attribute__((constructor)) static void start(void) { initialised_at_start = 1234; }

#ifdef __ELF__
int hidden_helper(int value) { return value ^ 0x5a5a; }
#endif
