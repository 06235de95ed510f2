/* Exported data the library itself reaches through the GOT, a call back into
   the program, a jump table and a table of function pointers, which PIC puts
   in relocated read-only data. */
#include "pic_library.h"

long counters[4];
const char *const colour_names[] = {"red", "green", "blue", 0};
int lookups;

static long (*const operations[])(long) = {twice, square, clamp};

long visit(const long *values, int count, visitor each, void *context) {
  long sum = 0;
  counters[0]++;
  for (int i = 0; i < count; i++) sum += each(clamp(values[i]), context);
  return sum;
}

const char *classify(int code) {
  counters[1]++;
  switch (code) {
    case 0: return "zero";
    case 1: return colour_names[0];
    case 2: return colour_names[1];
    case 3: return "three";
    case 4: return colour_names[2];
    case 5: return "five";
    case 6: return "six";
    default: return "many";
  }
}

long (*lookup(int which))(long) {
  lookups++;
  return operations[which % 3];
}
