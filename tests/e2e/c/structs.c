/* Structures with padding, partial and designated initialisers, nested
   aggregates, bit-fields and static locals. */
#include <stddef.h>
#include <stdio.h>

/* Prints the layout of three structure types, then the contents of static objects built from them,
   so that padding, omitted initialisers and bit-field packing all show in the output. Copies are
   changed and printed while the tables stay as they were. Field values and raw bytes feed a sum
   that sets the exit status. */
struct padded {
  char tag;
  int value;
  short small;
  double wide;
  char name[5];
};

struct nested {
  struct padded inner;
  unsigned char flags[3];
  long long big;
};

struct bits {
  unsigned low : 3;
  unsigned mid : 7;
  signed neg : 5;
  /* The zero width makes high start in a new allocation unit. */
  unsigned : 0;
  unsigned high : 17;
  unsigned char last : 1;
};

/* Members left out are zero. Entry 2 is skipped altogether, so main prints '-' for its tag. */
static struct padded table[4] = {
    {'a', 1, 2, 3.5, "one"},
    {'b', -7},
    [3] = {.name = "four", .wide = -0.25, .tag = 'd'},
};

static struct nested deep = {{'n', 99, -3, 1e10, "deep"}, {1, 2}, -123456789012345LL};

/* The values reach the fields' limits: 127 fills 7 bits, 131071 fills 17, and -16 is the lowest
   for 5 signed bits. */
static const struct bits packed[] = {
    {5, 100, -9, 70000, 1}, {7, 127, 15, 131071, 0}, {0, 1, -16, 1, 1},
};

static int counter(void) {
  static int calls = 40;
  static const char marks[] = "xyz";
  /* calls persists between calls: main's five take it from 40 through 42, 43, 45 and 46 to 48. */
  calls += marks[calls % 3] - 'x' + 1;
  return calls;
}

static unsigned bytes_sum(const void *data, size_t size) {
  const unsigned char *bytes = data;
  unsigned sum = 0;
  for (size_t i = 0; i < size; i++) sum = sum * 31 + bytes[i];
  return sum;
}

int main(void) {
  printf("sizes %u %u %u\n", (unsigned)sizeof(struct padded), (unsigned)sizeof(struct nested),
         (unsigned)sizeof(struct bits));
  printf("offsets %u %u %u %u\n", (unsigned)offsetof(struct padded, value),
         (unsigned)offsetof(struct padded, wide), (unsigned)offsetof(struct padded, name),
         (unsigned)offsetof(struct nested, big));
  for (int i = 0; i < 4; i++)
    printf("table[%d] %c %d %d %.3f '%s'\n", i, table[i].tag ? table[i].tag : '-', table[i].value,
           table[i].small, table[i].wide, table[i].name);
  printf("deep %c %d %.1f %s %u%u%u %lld\n", deep.inner.tag, deep.inner.value, deep.inner.wide,
         deep.inner.name, deep.flags[0], deep.flags[1], deep.flags[2], deep.big);
  unsigned sum = 0;
  for (int i = 0; i < 3; i++) {
    printf("bits %u %u %d %u %u\n", packed[i].low, packed[i].mid, packed[i].neg, packed[i].high,
           packed[i].last);
    /* A negative neg wraps when made unsigned, so adding -9 still subtracts 9 modulo 2^32. */
    sum += packed[i].low + packed[i].mid + (unsigned)packed[i].neg + packed[i].high;
  }
  struct bits changed = packed[1];
  /* Gives mid 100 and high 0x1aaaa, which is 109226. */
  changed.mid -= 27;
  changed.neg = -1;
  changed.high ^= 0x5555;
  printf("changed %u %d %u\n", changed.mid, changed.neg, changed.high);
  int last = 0;
  for (int i = 0; i < 5; i++) last = counter();
  printf("counter %d\n", last);
  struct padded copy = table[1];
  /* The name in table[1] is all zeros, so the copy's reads as "q", still terminated. */
  copy.name[0] = 'q';
  printf("copy %c %s\n", copy.tag, copy.name);
  /* Both are character arrays without padding, so every byte summed has a known value. */
  sum += bytes_sum(table[0].name, sizeof table[0].name) + bytes_sum(deep.flags, 3);
  printf("sum %u\n", sum);
  return 20 + (int)(sum % 7);
}
