/* A program linked with the shared library: it calls its exports and reads
   its data (through copy relocations when the program is not PIE). */
#include <stdio.h>

#include "library.h"

int main(void) {
  static const int values[] = {4, -7, 19, 23, 5};
  printf("%s\n", library_name);
  printf("checksum %08x %08x\n", checksum("shared"), checksum(""));
  printf("scaled %d\n", scaled_sum(values, 5));
  printf("total %d\n", checked_total("library", values + 1, 3));
  printf("calls %d\n", library_calls);
  return 0;
}
