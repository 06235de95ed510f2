/* Floating point in SSE registers, x86-64's default: double and float
   arithmetic, square roots, minimum and maximum, NaN and signed zero, every
   conversion between them and the integer types (unsigned 64-bit both ways,
   which takes more than one instruction), rounding, and loops the vectoriser
   widens to AVX2 or AVX-512 with -march. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#define COUNT 203

static float lanes[COUNT];
static double weights[COUNT];
static int32_t integers[COUNT];

static double dot(const float *a, const double *b, int n) {
  double sum = 0;
  /* The double weight widens each float before the product, so product and sum are both in double. */
  for (int i = 0; i < n; i++) sum += a[i] * b[i];
  return sum;
}

static void saxpy(float *y, const float *x, float a, int n) {
  for (int i = 0; i < n; i++) y[i] = a * x[i] + y[i];
}

static float largest(const float *x, int n) {
  float best = -INFINITY;
  /* A NaN fails the comparison and is passed over; with no elements the result stays -INFINITY. */
  for (int i = 0; i < n; i++) best = x[i] > best ? x[i] : best;
  return best;
}

static void to_floats(float *out, const int32_t *in, int n) {
  for (int i = 0; i < n; i++) out[i] = (float)in[i] * 0.125f;
}

static uint64_t bits_of(double x) {
  uint64_t bits;
  memcpy(&bits, &x, sizeof bits);
  return bits;
}

int main(int argc, char **argv) {
  (void)argv;
  for (int i = 0; i < COUNT; i++) {
    lanes[i] = (float)(i % 17) * 0.75f - 3.0f * (float)argc;
    /* An argc of at least 1 keeps the first divisor from being zero. */
    weights[i] = 1.0 / (double)(i + argc);
    integers[i] = (i * 7919) % 2001 - 1000;
  }
  printf("dot %.12f\n", dot(lanes, weights, COUNT));
  float copy[COUNT];
  memcpy(copy, lanes, sizeof copy);
  /* The copy starts equal to lanes, so each element becomes 2.5 times its lane: with argc 1,
     copy[5] goes from 0.75 to 1.875. */
  saxpy(copy, lanes, 1.5f, COUNT);
  printf("saxpy %.5f %.5f largest %.3f\n", (double)copy[5], (double)copy[COUNT - 1], (double)largest(copy, COUNT));
  to_floats(copy, integers, COUNT);
  printf("to floats %.4f %.4f\n", (double)copy[10], (double)copy[200]);

  double x = 2.0 * argc;
  /* volatile makes the program load the zero at run time, so 0/0 and 1/-0 are not folded away. */
  volatile double zero = 0.0;
  double not_a_number = zero / zero;
  printf("sqrt %.15f %.7f\n", sqrt(x), (double)sqrtf((float)x + 1.0f));
  printf("min max %.2f %.2f %.2f\n", fmin(x, -x), fmax(x, not_a_number), fabs(-x));
  printf("nan %d %d %d %d\n", not_a_number != not_a_number, not_a_number < x, isnan(not_a_number), x >= x);
  printf("signed zero %016llx %016llx %.1f\n", (unsigned long long)bits_of(-zero), (unsigned long long)bits_of(copysign(3.0, -zero)),
         1.0 / -zero);

  double values[] = {-2.5, -0.5, 0.5, 1.5, 2.5, 1e18, -1e18, 4294967296.75, 9.3e18, 3.0e-5};
  uint32_t checksum = 0;
  for (int i = 0; i < 10; i++) {
    double v = values[i] * argc;
    /* A value outside the target type has no defined conversion, so 1e18 is replaced by 0 first. */
    int32_t truncated = (int32_t)(v > 2e9 || v < -2e9 ? 0 : v);
    int64_t wide = (int64_t)(v > 9e18 ? 0 : v);
    /* 9.3e18 lies above the signed 64-bit limit but fits unsigned, which covers the upper half of
       the range. */
    uint64_t unsigned_wide = (uint64_t)(v < 0 ? -v : v);
    float narrow = (float)v;
    printf("conv %d %lld %llu %.7g %.1f %.1f %ld\n", truncated, (long long)wide, (unsigned long long)unsigned_wide,
           (double)narrow, rint(v), floor(v), lround(v / 3));
    /* Unsigned arithmetic wraps; a wide of -2 enters as 4294967294. */
    checksum = checksum * 31 + (uint32_t)wide;
  }
  uint64_t big = 18000000000000000000ULL + (uint64_t)argc;
  printf("unsigned %.1f %llu %.1f\n", (double)big, (unsigned long long)(double)big, (double)(float)big);
  printf("from int %.9f %.9f\n", (double)(int64_t)checksum / 7.0, (double)(float)(int32_t)checksum);
  /* The remainder is 0 to 6, so the exit status lies between 70 and 76. */
  return 70 + (int)(checksum % 7);
}
