/* What the shared library exports, and (inside it) what its files share
   without exporting: internal and hidden names. */
#ifndef LIBRARY_H
#define LIBRARY_H

extern int library_calls;
extern const char library_name[];

unsigned checksum(const char *text);
int scaled_sum(const int *values, int count);
int checked_total(const char *text, const int *values, int count);

__attribute__((visibility("hidden"))) unsigned finish(unsigned hash);

#endif
