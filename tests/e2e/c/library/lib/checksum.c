/* Exported functions that call each other and an internal helper, whose
   address is also taken. */
#include "library.h"

int library_calls;
const char library_name[] = "a shared library";

__attribute__((visibility("internal"))) unsigned mix(unsigned hash, unsigned c) {
  return (hash ^ c) * 16777619u;
}

static unsigned (*const mixer)(unsigned, unsigned) = mix;

unsigned checksum(const char *text) {
  unsigned hash = 2166136261u;
  library_calls++;
  for (; *text; text++) hash = mixer(hash, (unsigned char)*text);
  return finish(hash);
}

int checked_total(const char *text, const int *values, int count) {
  library_calls++;
  return (int)(checksum(text) & 0xff) + scaled_sum(values, count);
}
