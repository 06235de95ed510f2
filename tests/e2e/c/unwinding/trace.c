/* backtrace() (on Windows _Unwind_Backtrace) walks the stack with the
   unwind tables: through converted frames it counts as many frames as the
   native build, down to _start. */
#include "unwinding.h"

#ifdef __ELF__
#include <execinfo.h>

__attribute__((noinline)) static int count_frames(void) {
  void *frames[128];
  return backtrace(frames, 128);
}
#else
/* mingw's 32-bit unwinder is DWARF's: _Unwind_Backtrace walks the same
   .eh_frame, down to the first frame without one. */
#include <unwind.h>

static _Unwind_Reason_Code count_frame(struct _Unwind_Context *context, void *count) {
  (void)context;
  ++*(int *)count;
  return _URC_NO_REASON;
}

__attribute__((noinline)) static int count_frames(void) {
  int count = 0;
  _Unwind_Backtrace(count_frame, &count);
  return count;
}
#endif

static volatile int sink;

/* Not a tail call: the frame stays on the stack while the count is taken. */
__attribute__((noinline)) int frames_below(int depth) {
  if (depth == 0) return count_frames() + sink;
  int below = frames_below(depth - 1);
  sink = below & 1 ? 0 : sink;
  return below;
}
