/*
 * Collects small integer functions that mix widths and signedness, some of them reading global
 * tables through masked indexes.
 */
#include <stdarg.h>
#include <string.h>

struct point { short x; char tag; long long weight; unsigned flags : 3; int rest[5]; };

extern int table[64];
int counter;
static int hidden_total;
long long wide_values[8];

long long mix64(long long a, long long b, int shift) {
  long long c = a * b + (a >> shift) - (b << (shift & 31));
  /* Setting the lowest bit makes the divisor odd, so it cannot be zero even after the cut to 32
     bits. */
  unsigned long long u = (unsigned long long)c / (unsigned)(b | 1);
  return c ^ (long long)u ^ (a % (b | 1));
}

int bits(unsigned v, unsigned w) {
  /* The or with 1 and with 8 keeps clz and ctz from a zero argument, for which they are undefined;
     ctz gives at most 3. */
  return __builtin_popcount(v) + __builtin_clz(v | 1) + __builtin_ctz(w | 8) + (int)__builtin_bswap32(v)
         + (int)((v << (w & 31)) | (v >> (32 - (w & 31))));
}

int pick(int op, int a, int b) {
  switch (op) {
    case 0: return a + b;
    case 1: return a - b;
    case 2: return a * b;
    case 3: return b ? a / b : 0;
    case 4: return b ? a % b : 0;
    case 5: return a & b;
    case 6: return a | b;
    case 7: return a ^ b;
    case 8: return a << (b & 31);
    default: return -1;
  }
}

int sum(int count, ...) {
  va_list args;
  va_start(args, count);
  int total = 0;
  for (int i = 0; i < count; ++i) total += va_arg(args, int);
  va_end(args);
  return total;
}

void clear(struct point* p, int n, const struct point* from) {
  memset(p, 0, sizeof *p * (unsigned)n);
  /* Just the first of the n elements receives from; the rest stay zero. */
  if (from) memcpy(p, from, sizeof *from);
  p->flags = 5;
  p->tag = (char)(p->x >> 2);
}

int next_id(void) {
  static int id = 100;
  /* The mask keeps the index inside the 64 entries, also for a negative counter. */
  hidden_total += table[counter & 63];
  return ++id + hidden_total;
}

int apply(int (*f)(int, int, int), int a) { return f(a & 15, a, a + 1) + (int)wide_values[a & 7]; }

unsigned char narrow(unsigned short s, signed char c, unsigned char u) { return (unsigned char)(s + c * u); }

int compare_strings(const char* a, const char* b) { return strcmp(a, b) + (int)strlen(a); }

long long shift64(long long v, int n) { return (v << n) ^ ((unsigned long long)v >> n) ^ (v >> (n + 1)); }

int less(long long a, long long b, unsigned long long c, unsigned long long d) { return (a < b) + 2 * (c > d); }
