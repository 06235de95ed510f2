/* A program of several files: data, code and this driver, linked together. */
#include <stdio.h>
#include <string.h>

#include "shared.h"

#ifdef __ELF__
extern int not_linked_anywhere(void) __attribute__((weak));
#endif

static int calls;  /* a second static of this name, apart from lib.c's */

static int next(void) { return ++calls * 10; }

int main(void) {
  const char *text = "123456789";
  unsigned crc = crc32(text, (unsigned)strlen(text));
  printf("crc %08x\n", crc);
  for (int i = 0; colours[i]; i++) printf("colour %s %08x\n", colours[i], crc32(colours[i], (unsigned)strlen(colours[i])));
  for (int i = 0; i < 8; i++) common_block[i] = i * i - shared_counter;
  shared_counter += next() + next();
  printf("common %d counter %d\n", sum_common(), shared_counter);
  printf("hook %d alias %d calls %d start %d\n", hook(14), alias_of_twice(21), lib_calls(), initialised_at_start);
  int status = (int)(crc % 5);
#ifdef __ELF__
  printf("weak %s hidden %d\n", not_linked_anywhere ? "linked" : "absent", hidden_helper(1000));
  status += hidden_helper(7) % 3;
#endif
  return 70 + status;
}
