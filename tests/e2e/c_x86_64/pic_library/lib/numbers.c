/* A structure returned in an integer and an SSE register, a variadic
   export, and exported functions the other file calls through the PLT and
   takes the addresses of. */
#include <stdarg.h>

#include "pic_library.h"

static long limit = 1000;

__attribute__((visibility("hidden"))) long clamp(long x) { return x > limit ? limit : x < -limit ? -limit : x; }

long twice(long x) { return 2 * x; }

long square(long x) { return x * x; }

struct summary summarise(const long *values, int count) {
  struct summary s = {0, 0.0};
  counters[2]++;
  for (int i = 0; i < count; i++) s.total += square(values[i]) - twice(values[i]);
  s.mean = count ? (double)s.total / count : 0.0;
  return s;
}

long sum_of(int count, ...) {
  va_list args;
  va_start(args, count);
  long sum = 0;
  for (int i = 0; i < count; i++) sum += clamp(va_arg(args, long));
  va_end(args);
  counters[3] += count;
  return sum;
}
