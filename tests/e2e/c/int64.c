/* 64-bit integer arithmetic on a 32-bit machine: the compiler's register pairs,
   shifts across the halves, and the library's division helpers. */
#include <stdint.h>
#include <stdio.h>

/* Each step can be undone, as the multipliers are odd, so different inputs give different results
   modulo 2^64. */
static uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  return x ^ (x >> 33);
}

/* count must be 0 to 63. At 0 the first two terms cancel and only the sign bit is left, so -1
   gives 1. */
static int64_t shifts(int64_t value, unsigned count) {
  return (value << count) ^ (value >> count) ^ (int64_t)((uint64_t)value >> (63 - count));
}

static unsigned bits_set(uint64_t x) {
  unsigned n = 0;
  /* Each round clears the lowest set bit: 12 becomes 8, then 0, which counts 2. */
  for (; x; x &= x - 1) n++;
  return n;
}

int main(void) {
  uint64_t state = 0x0123456789abcdefULL;
  uint64_t total = 0;
  for (int i = 0; i < 40; i++) {
    state = mix(state + (uint64_t)i);
    /* Adding 1 keeps the divisor between 1 and 65536, never zero. */
    total += state / ((state & 0xffff) + 1) + state % 1000003;
  }
  printf("mix %016llx total %016llx\n", (unsigned long long)state, (unsigned long long)total);
  /* The minimum is written as a subtraction because 9223372036854775808 does not fit in a long
     long. */
  int64_t signed_values[] = {-1, 1, -9223372036854775807LL - 1, 9223372036854775807LL, -123456789012LL, 77};
  for (int i = 0; i < 6; i++) {
    int64_t v = signed_values[i];
    printf("s%d %lld %lld %lld %d %d\n", i, (long long)(v / 7), (long long)(v % 7), (long long)shifts(v, (unsigned)i * 11 % 63),
           v < 0, v > 77);
  }
  uint64_t a = 0xfedcba9876543210ULL, b = 0x00000000ffffffffULL;
  /* b - a wraps modulo 2^64. The full comparison gives 1 but the low halves give 0, since
     0x76543210 is below 0xffffffff. */
  printf("mul %016llx sub %016llx cmp %d %d\n", (unsigned long long)(a * b), (unsigned long long)(b - a), a > b, (uint32_t)a > (uint32_t)b);
  printf("bits %u %u\n", bits_set(a), bits_set(total));
  int32_t x = -5;
  int64_t widened = x;
  /* Going through uint32_t fills the upper half with zeros, so -5 becomes 4294967291. */
  uint64_t unsigned_widened = (uint32_t)x;
  printf("widen %lld %llu\n", (long long)widened, (unsigned long long)unsigned_widened);
  return 40 + (int)(total % 7);
}
