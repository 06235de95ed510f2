/* The program's foo takes the place of the library's: bar prints 12. */
#include <stdio.h>

#include "interpose.h"

int foo(void) { return 12; }

int main(void) {
  printf("bar() %d\n", bar());
  printf("foo() %d\n", foo());
  return 0;
}
