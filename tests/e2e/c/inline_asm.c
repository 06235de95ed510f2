/* Inline assembly, which the compilers copy into their output as written:
   the time-stamp counter, cpuid's vendor string, a locked exchange-and-add,
   loops on numeric and on %=-numbered local labels, and an asm goto. Only
   facts that are the same in every run on one machine are printed. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

static uint64_t read_tsc(void) {
  uint32_t low, high;
  __asm__ volatile("rdtsc" : "=a"(low), "=d"(high));
  return (uint64_t)high << 32 | low;
}

static uint32_t vendor(char text[13]) {
  uint32_t leaves = 0, b, c, d;
  __asm__ volatile("cpuid" : "+a"(leaves), "=b"(b), "=c"(c), "=d"(d));
  memcpy(text, &b, 4);
  memcpy(text + 4, &d, 4);
  memcpy(text + 8, &c, 4);
  text[12] = 0;
  return leaves;
}

static int fetch_add(int *place, int amount) {
  __asm__ volatile("lock xaddl %0, %1" : "+r"(amount), "+m"(*place) : : "memory", "cc");
  return amount;
}

/* Clears the lowest set bit until none is left: a backward and a forward
   numeric label. */
static unsigned count_bits(unsigned x) {
  unsigned count, scratch;
  __asm__("xorl %0, %0\n\t"
          "testl %1, %1\n\t"
          "jz 2f\n"
          "1:\tincl %0\n\t"
          "leal -1(%1), %2\n\t"
          "andl %2, %1\n\t"
          "jnz 1b\n"
          "2:"
          : "=&r"(count), "+r"(x), "=&r"(scratch)
          :
          : "cc");
  return count;
}

/* A named local label made unique per copy of the asm with %=. */
static unsigned sum_to(unsigned n) {
  unsigned sum = 0;
  __asm__(".Lsum_step%=:\n\t"
          "addl %1, %0\n\t"
          "decl %1\n\t"
          "jnz .Lsum_step%="
          : "+r"(sum), "+r"(n)
          :
          : "cc");
  return sum;
}

static int is_zero(int x) {
  __asm__ goto("testl %0, %0\n\t"
               "jz %l[zero]"
               :
               : "r"(x)
               : "cc"
               : zero);
  return 0;
zero:
  return 1;
}

int main(int argc, char **argv) {
  (void)argv;
  uint64_t before = read_tsc();
  char name[13];
  uint32_t leaves = vendor(name);
  printf("cpuid vendor %s, has leaf 1: %d\n", name, leaves >= 1);

  int total = 40;
  int old = fetch_add(&total, argc + 1);
  printf("lock xadd: was %d, now %d\n", old, total);

  printf("bits: %u %u %u, sum to 10: %u\n", count_bits(0), count_bits(0xf0f0u + (unsigned)argc),
         count_bits(~0u), sum_to(10u + (unsigned)argc - 1));
  printf("asm goto: %d %d\n", is_zero(argc - 1), is_zero(argc));
  printf("rdtsc moved forward: %d\n", read_tsc() > before);
  return 0;
}
