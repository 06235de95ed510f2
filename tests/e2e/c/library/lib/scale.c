/* The hidden helper the other file calls, and an exported function. */
#include "library.h"

static int scale = 3;

__attribute__((visibility("hidden"))) unsigned finish(unsigned hash) {
  return hash ^ (hash >> 13);
}

int scaled_sum(const int *values, int count) {
  int sum = 0;
  library_calls++;
  for (int i = 0; i < count; i++) sum += values[i] * scale++;
  return (int)(finish((unsigned)sum) & 0xffff);
}
