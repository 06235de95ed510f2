/* float, double and long double: arithmetic, conversions both ways, the
   comparisons, and loops the vectoriser takes at -O3. Values are printed as
   doubles so every C library formats them the same way. */
#include <stdio.h>

static float samples[64];
static double weights[64];

/* Sums 1/0! + 1/1! + 1/2! and so on, which approaches e. Each term comes from the one before, so
   no factorial is computed: the sum runs 1, 2, 2.5. */
static long double series(int terms) {
  long double sum = 0.0L, term = 1.0L;
  for (int i = 1; i <= terms; i++) {
    sum += term;
    term /= (long double)i;
  }
  return sum;
}

static double dot(const float *a, const double *b, int n) {
  double sum = 0;
  for (int i = 0; i < n; i++) sum += a[i] * b[i];
  return sum;
}

/* A NaN fails both comparisons and is returned unchanged. */
static float clampf(float x, float low, float high) { return x < low ? low : x > high ? high : x; }

int main(void) {
  for (int i = 0; i < 64; i++) {
    /* Runs from -7.25 to 24.25, so the clamp below acts at both ends. */
    samples[i] = (float)i * 0.5f - 7.25f;
    weights[i] = 1.0 / (double)(i + 1);
  }
  printf("dot %.12f\n", dot(samples, weights, 64));
  long double e = series(20);
  printf("e %.15f\n", (double)e);
  /* The product passes double's limit of about 1.8e308, so it comes back to e only where long
     double has a wider exponent range, as on x87. */
  printf("long double %.6f %d\n", (double)(e * 1e300L * 1e300L / 1e300L / 1e300L), (int)(e * 1000.0L));
  float total = 0.0f;
  for (int i = 0; i < 64; i++) total += clampf(samples[i], -3.0f, 9.5f);
  printf("clamped %.4f\n", (double)total);
  double values[] = {-2.5, -0.5, 0.5, 1.5, 2.49999, 1e9, -1e9, 3.0e-5};
  int checksum = 0;
  for (int i = 0; i < 8; i++) {
    int truncated = (int)values[i];
    long long wide = (long long)(values[i] * 1000.0);
    /* The sign is removed first because converting a negative value such as -2.5 to unsigned is
       undefined. */
    unsigned u = (unsigned)(values[i] < 0 ? -values[i] : values[i]);
    float narrow = (float)values[i];
    printf("conv %d %lld %u %.7g %d\n", truncated, wide, u, (double)narrow, values[i] > 0.5);
    /* Adds the low byte of the scaled value: for -2.5, wide is -2500, whose low byte is 60, so the
       checksum gains 58. */
    checksum += truncated + (int)(wide & 0xff);
  }
  double from_int = (double)checksum / 3.0;
  unsigned long long big = 18000000000000000000ULL;
  printf("from %.9f big %.1f back %llu\n", from_int, (double)big, (unsigned long long)(double)big);
  /* The mask gives 0 to 7 even for a negative checksum, so the status is 50 to 57. */
  return 50 + (checksum & 7);
}
