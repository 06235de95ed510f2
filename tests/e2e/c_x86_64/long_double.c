/* long double on the x87 stack: arithmetic, comparisons, conversions from
   and to integers (unsigned 64-bit too), long double arguments and return
   values, in structures and through varargs, printed with %Lf and %La. */
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>

struct measured {
  long double value;
  int unit;
};

static long double harmonic(int terms) {
  long double sum = 0.0L;
  for (int i = terms; i >= 1; i--) sum += 1.0L / (long double)i;
  return sum;
}

static struct measured scale(struct measured m, long double factor) {
  m.value *= factor;
  m.unit++;
  return m;
}

static long double sum_all(int count, ...) {
  va_list args;
  va_start(args, count);
  long double sum = 0.0L;
  for (int i = 0; i < count; i++) sum += va_arg(args, long double);
  va_end(args);
  return sum;
}

/* Newton's square root, in long double's 64-bit mantissa. */
static long double root(long double x) {
  long double guess = x > 1.0L ? x / 2.0L : 1.0L;
  for (int i = 0; i < 400; i++) guess = (guess + x / guess) / 2.0L;
  return guess;
}

int main(int argc, char **argv) {
  (void)argv;
  long double h = harmonic(1000 + argc);
  printf("harmonic %.18Lf\n", h);
  printf("hex %La\n", h);
  struct measured m = {1.0L / 3.0L, argc};
  m = scale(m, 1e-4000L * 1e4000L * 7.0L);
  printf("scaled %.18Lf unit %d\n", m.value, m.unit);
  printf("sum %.18Lf\n", sum_all(4, 0.1L, 0.2L, 0.3L, (long double)argc));
  printf("root %.18Lf %.10Le\n", root(2.0L), root(1e100L));
  uint64_t big = 18446744073709551615ULL - (uint64_t)argc;
  long double from_big = (long double)big;
  uint64_t back = (uint64_t)(from_big - 1024.0L);
  int64_t negative = (int64_t)(-from_big / 4.0L);
  printf("convert %.1Lf %llu %lld\n", from_big, (unsigned long long)back, (long long)negative);
  long double values[] = {-2.5L, 0.0L, 1e-4930L, 1e4930L, -0.0L};
  int order = 0;
  for (int i = 0; i < 5; i++)
    for (int j = 0; j < 5; j++) order = order * 3 + (values[i] < values[j]) + (values[i] == values[j]) * 2;
  printf("order %d\n", order % 1000003);
  double narrowed = (double)(h * 1e300L);
  float tiny = (float)(h / 1e30L);
  printf("narrow %.10e %.6e\n", narrowed, (double)tiny);
  return 20 + (int)(h * 10.0L) % 7;
}
