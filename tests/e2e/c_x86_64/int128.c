/* __int128 arithmetic: register pairs for add, subtract and multiply, the
   library's 128-bit division helpers, shifts across the halves, comparisons,
   and conversions to and from double. Printed as two 64-bit halves. */
#include <stdint.h>
#include <stdio.h>

typedef unsigned __int128 u128;
typedef __int128 s128;

static void show(const char *what, u128 x) {
  printf("%s %016llx%016llx\n", what, (unsigned long long)(x >> 64), (unsigned long long)x);
}

static u128 power(u128 base, unsigned exponent) {
  u128 result = 1;
  for (; exponent; exponent >>= 1, base *= base)
    if (exponent & 1) result *= base;
  return result;
}

/* The decimal digits of x, by repeated division by ten (__udivti3, __umodti3). */
static int decimal(u128 x, char *text) {
  char digits[40];
  int n = 0;
  do {
    digits[n++] = (char)('0' + (int)(x % 10));
    x /= 10;
  } while (x);
  for (int i = 0; i < n; i++) text[i] = digits[n - 1 - i];
  text[n] = 0;
  return n;
}

static s128 shift(s128 value, unsigned count) { return (value << count) ^ (value >> (127 - count)); }

int main(int argc, char **argv) {
  (void)argv;
  u128 a = ((u128)0x0123456789abcdefULL << 64) | (0xfedcba9876543210ULL + (unsigned)argc);
  u128 b = (u128)0xffffffffffffffffULL * (u128)(0x100000001ULL + (unsigned)argc);
  show("add", a + b);
  show("sub", b - a);
  show("mul", a * b);
  show("div", a / (b >> 70));
  show("mod", a % 1000000007u);
  show("pow", power(3 + (unsigned)argc - 1, 80));
  s128 negative = -(s128)a / 12345;
  show("sdiv", (u128)negative);
  show("smod", (u128)(-(s128)b % 9876543211LL));
  for (unsigned count = 1; count < 127; count += 42) {
    char label[16];
    snprintf(label, sizeof label, "shl%u", count);
    show(label, (u128)shift((s128)a, count));
  }
  char text[48];
  int length = decimal(power(10, 38) - 1 + (unsigned)argc, text);
  printf("decimal %d %s\n", length, text);
  printf("compare %d %d %d %d\n", a < b, (s128)a > (s128)b, negative < 0, a == (a | 0));
  double as_double = (double)a;
  u128 back = (u128)(as_double / 3.0);
  printf("double %.6e %.6e\n", as_double, (double)(s128)negative);
  show("back", back);
  uint64_t high_bits = (uint64_t)((a * (u128)0x9e3779b97f4a7c15ULL) >> 64);
  printf("mulhi %016llx\n", (unsigned long long)high_bits);
  return 30 + (int)(a % 7);
}
