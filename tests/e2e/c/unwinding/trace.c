/* backtrace() walks the stack with the unwind tables: through converted
   frames it counts as many frames as the native build, down to _start. */
#include "unwinding.h"

#ifdef __ELF__
#include <execinfo.h>

static volatile int sink;

__attribute__((noinline)) static int count_frames(void) {
  void *frames[128];
  return backtrace(frames, 128);
}

/* Not a tail call: the frame stays on the stack while the count is taken. */
__attribute__((noinline)) int frames_below(int depth) {
  if (depth == 0) return count_frames() + sink;
  int below = frames_below(depth - 1);
  sink = below & 1 ? 0 : sink;
  return below;
}
#else
int frames_below(int depth) { return depth; }
#endif
