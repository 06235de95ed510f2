/* Unwinding through converted code: a backtrace's frame count and the
   cleanup handlers of a cancelled thread, as the native build has them. */
#include <stdio.h>

#include "unwinding.h"

int main(void) {
  char log[128];
  int shallow = frames_below(1);
  int deep = frames_below(6);
  printf("frames: %d, %d deeper: %d\n", shallow, deep, deep - shallow);
  int cancelled = cancel_blocked_thread(log, sizeof log);
  printf("cancelled: %d, cleanups: %s\n", cancelled, log);
  return 0;
}
