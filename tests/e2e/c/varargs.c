/* Variadic functions: a sum over mixed arguments, va_copy, and a forwarding
   formatter on vsnprintf. */
#include <stdarg.h>
#include <stdio.h>

/* Each function walks its variable arguments by a different guide: a string of kind letters, a
   count, or a printf pattern. The kinds must match the types passed, as nothing else tells va_arg
   what to read. main prints each result and builds the exit status from the last two. */
static double sum_mixed(const char *kinds, ...) {
  va_list args;
  va_start(args, kinds);
  double sum = 0;
  for (const char *k = kinds; *k; k++) {
    switch (*k) {
      case 'i': sum += va_arg(args, int); break;
      case 'l': sum += (double)va_arg(args, long long); break;
      case 'd': sum += va_arg(args, double); break;
      /* Adds only the string's first byte, 65 for "A". */
      case 's': sum += (double)(unsigned char)*va_arg(args, const char *); break;
    }
  }
  va_end(args);
  return sum;
}

static int count_twice(int n, ...) {
  va_list args, again;
  va_start(args, n);
  /* Copied before any read, so again starts at the first argument too. */
  va_copy(again, args);
  int first = 0, second = 0;
  for (int i = 0; i < n; i++) first += va_arg(args, int);
  for (int i = 0; i < n; i++) second ^= va_arg(again, int) * (i + 1);
  va_end(again);
  va_end(args);
  /* For main's call first is 150 and second 34, giving 150034. */
  return first * 1000 + second;
}

static char line[128];

static int format(const char *pattern, ...) {
  va_list args;
  va_start(args, pattern);
  /* The length returned is that of the full text, even if line had to cut it at 127 characters. */
  int length = vsnprintf(line, sizeof line, pattern, args);
  va_end(args);
  return length;
}

int main(void) {
  double mixed = sum_mixed("ildsi", 3, -40000000000LL, 0.125, "A", -9);
  printf("mixed %.3f\n", mixed);
  int counted = count_twice(5, 10, 20, 30, 40, 50);
  printf("counted %d\n", counted);
  int length = format("%s=%d;%5.2f;%08x;%lld", "key", -17, 3.14159, 0xabcdu, -5LL);
  printf("format %d '%s'\n", length, line);
  return 60 + (counted + length) % 7;
}
