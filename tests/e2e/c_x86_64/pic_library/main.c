/* A program linked with a -fPIC shared library: it reads and writes the
   library's data (through the GOT when it is PIE, through copy relocations
   when not), hands it a callback, and compares the addresses of the
   library's functions as the two modules see them. */
#include <stdio.h>

#include "pic_library.h"

static long weighted(long value, void *context) {
  long *weight = context;
  return value * (*weight)++;
}

int main(int argc, char **argv) {
  (void)argv;
  static const long values[] = {4, -7, 1900, 23, -5000, 6};
  long weight = argc;
  long visited = visit(values, 6, weighted, &weight);
  printf("visit %ld weight %ld\n", visited, weight);
  for (int code = 0; code < 9; code += 2) printf("classify %d %s\n", code, classify(code + argc - 1));
  struct summary s = summarise(values, 6);
  printf("summary %ld %.4f\n", s.total, s.mean);
  printf("sum_of %ld\n", sum_of(7, 1L, -2L, 3000L, 4L, 5L, 6L, (long)argc));
  long (*first)(long) = lookup(0);
  long (*second)(long) = lookup(1 + 3 * argc);
  printf("lookup %ld %ld same %d %d\n", first(21), second(12), first == twice, second == square);
  counters[0] += 100;
  printf("counters %ld %ld %ld %ld, names %s %s\n", counters[0], counters[1], counters[2], counters[3],
         colour_names[0], colour_names[2]);
  return (int)(counters[3] + s.total) % 40;
}
