/* C built with -fexceptions: a cleanup runs as a C++ exception passes. */
int c_cleanups;

static void count_cleanup(int *value) { c_cleanups += *value != 0; }

int c_apply(int (*callback)(int), int value) {
  __attribute__((cleanup(count_cleanup))) int live = 1;
  return callback(value) + live;
}
