/* What the position-independent library exports to the program, and what
   its two files share without exporting. */
#ifndef PIC_LIBRARY_H
#define PIC_LIBRARY_H

struct summary {
  long total;
  double mean;
};

typedef long (*visitor)(long value, void *context);

extern long counters[4];
extern const char *const colour_names[];

long visit(const long *values, int count, visitor each, void *context);
const char *classify(int code);
struct summary summarise(const long *values, int count);
long sum_of(int count, ...);
long (*lookup(int which))(long);
long twice(long x);
long square(long x);

__attribute__((visibility("hidden"))) extern int lookups;
__attribute__((visibility("hidden"))) long clamp(long x);

#endif
