/* C in the C++ program: a callback, and constructors and destructors with
   priorities (.init_array.00101, .fini_array.00101). */
#include <stdio.h>

int c_constructed;

__attribute__((constructor(101))) static void early(void) {
  c_constructed = 101;
}

__attribute__((constructor(102))) static void later(void) {
  c_constructed = c_constructed * 1000 + 102;
}

__attribute__((destructor(101))) static void last_words(void) {
  printf("C destructor 101\n");
}

int c_apply(int (*callback)(int), int value) {
  return callback(value) + 1;
}
