/* What the compilers turn into particular instructions: atomics (lock,
   xchg, cmpxchg), byte swaps, bit scans, rotates, block copies and fills
   (rep movs/stos), 8- and 16-bit arithmetic, division both ways, variable
   length arrays, and 64-bit shifts by a variable count (shld/shrd). */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* Runs each group of operations in turn from main and prints the results, with many inputs built
   from argc so that they are not constants. The lock, the rotates, the array sum and the block
   builder are small helpers that main calls. The block words are finally hashed into an exit
   status of 90 to 96. */
struct block {
  uint32_t words[40];
  char text[37];
};

static volatile int spin_lock;
static int shared_total;

static void add_locked(int amount) {
  /* The exchange returns the old value, so 0 means the lock was free and is now held. Its acquire
     order pairs with the release store below, keeping the addition between them. */
  while (__atomic_exchange_n(&spin_lock, 1, __ATOMIC_ACQUIRE)) {
  }
  shared_total += amount;
  __atomic_store_n(&spin_lock, 0, __ATOMIC_RELEASE);
}

/* Masking the negated count keeps both shifts below 32: n = 13 shifts by 13 and 19, and n = 0
   gives x | x. */
static uint32_t rotate_left(uint32_t x, unsigned n) { return (x << (n & 31)) | (x >> (-n & 31)); }
static uint16_t rotate_right16(uint16_t x, unsigned n) {
  return (uint16_t)((x >> (n & 15)) | (x << (-n & 15)));
}

/* n must be 1 to 63, since 0 would shift by 64, which is undefined; main passes 1, 22 and 43. */
static uint64_t shift_pair(uint64_t x, unsigned n) { return (x << n) | (x >> (64 - n)); }

static int vla_sum(int n) {
  int values[n];
  for (int i = 0; i < n; i++) values[i] = i * i - n;
  int sum = 0;
  for (int i = n - 1; i >= 0; i--) sum += values[i] ^ i;
  return sum;
}

static struct block make_block(uint32_t seed) {
  struct block b;
  /* The loop below sets every third word only, so the others keep 0x5a5a5a5a. */
  memset(&b, 0x5a, sizeof b);
  for (int i = 0; i < 40; i += 3) b.words[i] = seed * (uint32_t)i;
  memcpy(b.text, "thirty-six characters of block text.", 37);
  return b;
}

int main(int argc, char **argv) {
  (void)argv;
  int counter = 10;
  int before = __atomic_fetch_add(&counter, 5, __ATOMIC_SEQ_CST);
  int expected = 15;
  /* counter is 15 by now and matches expected, so it becomes 99 and swapped is 1. */
  int swapped = __atomic_compare_exchange_n(&counter, &expected, 99, 0, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  __atomic_thread_fence(__ATOMIC_SEQ_CST);
  for (int i = 1; i <= 10; i++) add_locked(i * argc);
  printf("atomic %d %d %d total %d\n", before, swapped, counter, shared_total);

  uint32_t word = 0x12345678u + (uint32_t)argc;
  printf("bswap %08x %04x clz %d ctz %d pop %d parity %d\n", __builtin_bswap32(word),
         __builtin_bswap16((uint16_t)word), __builtin_clz(word), __builtin_ctz(word << 4),
         __builtin_popcount(word), __builtin_parity(word));
  printf("rotate %08x %04x\n", rotate_left(word, 13), rotate_right16((uint16_t)word, 5));
  for (unsigned n = 1; n < 64; n += 21) printf("pair %u %016llx\n", n, (unsigned long long)shift_pair(0x8000000000000001ULL * argc + 6, n));

  /* With argc 1, small is 127, byte is 381 - 256 = 125, half is -38100 + 65536 = 27436, and uhalf
     is 67436 - 65536 = 1900. */
  int8_t small = (int8_t)(100 + argc * 27);
  uint8_t byte = (uint8_t)(small * 3);
  int16_t half = (int16_t)(small * -300);
  uint16_t uhalf = (uint16_t)(half + 40000);
  printf("narrow %d %u %d %u\n", small, byte, half, uhalf);

  int numerators[] = {100, -100, 7, -7, 2147483647};
  int divisors[] = {7, 7, -2, -2, 10};
  for (int i = 0; i < 5; i++) {
    unsigned u = (unsigned)numerators[i];
    /* Signed division truncates toward zero: -100 / 7 is -14, remainder -2. Adding 20 keeps the
       unsigned divisors small and positive. */
    printf("div %d %d %u %u\n", numerators[i] / divisors[i], numerators[i] % divisors[i],
           u / (unsigned)(divisors[i] + 20), u % (unsigned)(divisors[i] + 20));
  }

  printf("vla %d\n", vla_sum(17 + argc));
  struct block a = make_block(3), b = make_block(5);
  struct block c = a;
  c.words[1] = b.words[3];
  unsigned sum = 0;
  for (int i = 0; i < 40; i++) sum = sum * 33 + c.words[i];
  printf("block %u %s %d\n", sum, c.text, memcmp(&a, &c, sizeof a) != 0);
  return 90 + (int)(sum % 7);
}
