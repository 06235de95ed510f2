/* Variadic functions under the x86-64 calling convention: the register save
   area (six integer and eight vector registers, %al telling how many vector
   ones), the overflow area past them, floats promoted to double, long double
   and structures always in memory, va_list passed on (by value and by
   pointer) and copied. */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

struct pair {
  long first;
  double second;
};

struct wide {
  long values[3];
};

/* k: i int, l long, d double, f float (read as double), L long double,
   p struct pair, w struct wide, s string. */
static double take(const char *kinds, va_list *args) {
  double sum = 0;
  for (const char *k = kinds; *k; k++) {
    switch (*k) {
      case 'i': sum += va_arg(*args, int); break;
      case 'l': sum += (double)va_arg(*args, long); break;
      case 'd': sum += va_arg(*args, double); break;
      case 'f': sum += va_arg(*args, double) * 2; break;
      case 'L': sum += (double)va_arg(*args, long double); break;
      case 'p': {
        struct pair p = va_arg(*args, struct pair);
        sum += (double)p.first * p.second;
        break;
      }
      case 'w': {
        struct wide w = va_arg(*args, struct wide);
        sum += (double)(w.values[0] - w.values[1] + w.values[2]);
        break;
      }
      case 's': sum += (double)strlen(va_arg(*args, const char *)); break;
    }
  }
  return sum;
}

static double mixed(const char *kinds, ...) {
  va_list args;
  va_start(args, kinds);
  double sum = take(kinds, &args);
  va_end(args);
  return sum;
}

/* Reads half the arguments here, the rest in take() through the pointer,
   then all again from a copy. */
static double split(int count, const char *kinds, ...) {
  va_list args, again;
  va_start(args, kinds);
  va_copy(again, args);
  double first = 0;
  for (int i = 0; i < count; i++) first += va_arg(args, double);
  double rest = take(kinds + count, &args);
  double all = take(kinds, &again);
  va_end(again);
  va_end(args);
  return first * 1000000 + rest * 1000 + all;
}

static char buffer[256];

/* va_list handed on by value to the C library. */
static int vformat(const char *pattern, va_list args) { return vsnprintf(buffer, sizeof buffer, pattern, args); }

static int format(const char *pattern, ...) {
  va_list args;
  va_start(args, pattern);
  int length = vformat(pattern, args);
  va_end(args);
  return length;
}

/* Fixed arguments beyond the registers: eight integers and ten doubles. */
static double many(long a, long b, long c, long d, long e, long f, long g, long h, double x0, double x1,
                   double x2, double x3, double x4, double x5, double x6, double x7, double x8, double x9) {
  return (double)(a - b + c - d + e - f + g - h) + x0 * 1 + x1 * 2 + x2 * 3 + x3 * 4 + x4 * 5 + x5 * 6 +
         x6 * 7 + x7 * 8 + x8 * 9 + x9 * 10;
}

int main(int argc, char **argv) {
  (void)argv;
  float small = 0.25f * (float)argc;
  struct pair p = {argc + 6, 0.5};
  struct wide w = {{100, 40, argc}};
  printf("mixed %.4f\n", mixed("idflLs", argc, -7L, 1.5, small, 2.25L, "seven"));
  printf("past the registers %.4f\n",
         mixed("iiiiiiidddddddddd", 1, 2, 3, 4, 5, 6, argc, 0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5));
  printf("structures %.4f\n", mixed("pwpi", p, w, p, 9));
  printf("split %.4f\n", split(3, "dddilp", 1.0, 2.0, (double)argc, 4, 5L, p));
  int length = format("%d %ld %.3f %s %c %5.1Lf %#llx %e", -argc, 1L << 40, 2.71828, "text", 'x', 9.75L,
                      0xdeadbeefULL, 6.02e23);
  printf("format %d '%s'\n", length, buffer);
  printf("many %.4f\n", many(1, 2, 3, 4, 5, 6, 7, argc, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0));
  return 10 + length % 7;
}
