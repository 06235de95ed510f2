/*
 * Exercises control flow and data layouts: computed jumps, non-local return, atomics, bit fields,
 * variable arguments and a variable-length array. guarded and fail_deep work as a pair through the
 * recovery buffer, which guarded must fill before fail_deep jumps. Apart from that pair, the
 * functions do not call each other.
 */
#include <setjmp.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <string.h>

struct flags { unsigned ready : 1; unsigned level : 4; signed delta : 5; unsigned long long big : 40; };
struct pair { long long a; double b; char name[12]; };

static jmp_buf recovery;
atomic_int shared_count;
_Thread_local int dummy_unused;

int run_table(const unsigned char* code, int n) {
  static const void* labels[] = {&&op_add, &&op_sub, &&op_end};
  int acc = 0, pc = 0;
  /* The remainder keeps the index within the three labels. Bytes 0, 1, 2 with n 3 make acc 3, then
     2, and return 4. The first byte is read before n is tested. */
  goto *labels[code[pc] % 3];
op_add:
  acc += 3;
  if (++pc < n) goto *labels[code[pc] % 3];
  return acc;
op_sub:
  acc -= 1;
  if (++pc < n) goto *labels[code[pc] % 3];
  return acc;
op_end:
  return acc * 2;
}

void fail_deep(int depth) {
  if (depth == 0) longjmp(recovery, 7);
  fail_deep(depth - 1);
}

int guarded(int depth) {
  /* Gives 0 on the direct call and 7 when fail_deep jumps back here, so a depth of 0 or more ends
     with 7. */
  int code = setjmp(recovery);
  if (code) return code;
  fail_deep(depth);
  return 0;
}

int bump_shared(int by) { return atomic_fetch_add(&shared_count, by) + atomic_exchange(&shared_count, 3); }

int swap_if(atomic_int* p, int expected, int wanted) { return atomic_compare_exchange_strong(p, &expected, wanted); }

unsigned pack(struct flags* f, int level) {
  f->level = (unsigned)level;
  f->delta = -level;
  f->big += 12345;
  return f->ready + f->level * 2 + (unsigned)f->delta + (unsigned)(f->big >> 3);
}

struct pair make_pair(long long a, double b, const char* name) {
  struct pair p;
  p.a = a * 7 / 3;
  p.b = b * 0.5;
  /* A name of 11 or more characters leaves no terminator in the copy, so the last byte is set by
     hand. */
  strncpy(p.name, name, sizeof p.name - 1);
  p.name[sizeof p.name - 1] = 0;
  return p;
}

long double wide_sum(int n, ...) {
  va_list ap;
  va_start(ap, n);
  long double s = 0;
  for (int i = 0; i < n; ++i) s += va_arg(ap, double);
  va_end(ap);
  return s;
}

long long divide64(long long a, long long b, unsigned long long c, unsigned long long d) {
  return a / b + a % b + (long long)(c / d) + (long long)(c % d);
}

int vla_sum(int n) {
  int values[n];
  for (int i = 0; i < n; ++i) values[i] = i * i;
  int s = 0;
  for (int i = 0; i < n; ++i) s += values[i];
  return s;
}

int classify(int c) {
  switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': return 1;
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9': return 2;
    case ' ': case '\t': case '\n': return 3;
    case 100: return 4;
    case 200: return 5;
    default: return 0;
  }
}

/* The masks keep both shifts within 0 to 63; for n 0 both are 0 and v comes back unchanged. */
unsigned long long rotate64(unsigned long long v, int n) { return (v << (n & 63)) | (v >> ((64 - n) & 63)); }

float clamp01(float x) { return x < 0 ? 0 : x > 1 ? 1 : x; }
