/*
 * Throws errors for main to catch, with a destructor at each recursion level that prints as the
 * stack unwinds.
 */
#include <cstdio>

#include "errors.hpp"

namespace {

struct Guard {
  int depth;
  ~Guard() { std::printf("unwind %d\n", depth); }
};

}  // namespace

int checked_area(const std::string& kind, int size) {
  if (kind == "square") return size * size;
  throw ShapeError("unknown shape " + kind, 7);
}

int unwind_through(int depth) {
  Guard guard{depth};
  // Thrown at the fourth level, so the guards print 3, 2, 1, 0.
  if (depth == 3) throw ShapeError("deep", depth);
  return unwind_through(depth + 1) + 1;
}
