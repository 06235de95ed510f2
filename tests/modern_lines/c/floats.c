/*
 * Holds small floating-point functions that mix float, double and long double, convert to and from
 * integers, and call the math library.
 */
#include <math.h>

double scale = 2.5;
float weights[16];
long double precise = 1.0L;

double poly(double x) { return ((x * 3.0 - 2.0) * x + 1.0) / (x + scale); }

float average(const float* v, int n) {
  float s = 0;
  /* The mask reuses the 16 weights in a cycle: element 16 takes weight 0 again. */
  for (int i = 0; i < n; ++i) s += v[i] * weights[i & 15];
  return n ? s / (float)n : 0.0f;
}

long double extended(long double a, long double b) { return a * b - precise / (a + b); }

int to_int(double d) { return (int)d; }
long long to_wide(double d) { return (long long)d; }
unsigned to_unsigned(float f) { return (unsigned)f; }
double from_wide(long long v) { return (double)v; }
float from_unsigned(unsigned v) { return (float)v; }
double from_int(int v) { return v; }

/* With a NaN all three comparisons are false, leaving the isnan term. */
int ordered(double a, double b) { return (a < b) + (a == b) * 2 + (a > b) * 4 + isnan(a) * 8; }

double roots(double a) { return sqrt(fabs(a)) + floor(a) + ceil(a / 3); }

double mixed(float f, double d, long double l, int i) { return (double)(f * d + l - i); }

double reverse_ops(double a, double b, double c) { return (a - b) / (c - a) - b / (a - c); }
