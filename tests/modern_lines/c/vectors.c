/*
 * Runs plain loops over arrays: arithmetic, conversions, reductions and indexed loads. The
 * restrict outputs must not overlap the arrays read beside them. With n of 0 nothing is written
 * and the reductions return 0.
 */
#include <stdint.h>

void add_arrays(float* restrict out, const float* restrict a, const float* restrict b, int n) {
  for (int i = 0; i < n; ++i) out[i] = a[i] + b[i] * 2.0f;
}

void scale_doubles(double* restrict v, double k, int n) {
  for (int i = 0; i < n; ++i) v[i] = v[i] * k - 1.0;
}

int32_t dot(const int32_t* a, const int32_t* b, int n) {
  int32_t s = 0;
  for (int i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}

void widen(int32_t* restrict out, const uint8_t* restrict in, int n) {
  for (int i = 0; i < n; ++i) out[i] = in[i] * 3;
}

void narrow_bytes(uint8_t* restrict out, const int32_t* restrict in, int n) {
  /* Drops the four low bits, then keeps the low eight: 0x1234 becomes 0x123, then 0x23. */
  for (int i = 0; i < n; ++i) out[i] = (uint8_t)(in[i] >> 4);
}

void convert(float* restrict out, const int32_t* restrict in, int n) {
  for (int i = 0; i < n; ++i) out[i] = (float)in[i];
}

void to_float(float* restrict out, const double* restrict in, int n) {
  for (int i = 0; i < n; ++i) out[i] = (float)in[i];
}

void gather(float* restrict out, const float* restrict table, const int* restrict index, int n) {
  /* Each index must lie within table. */
  for (int i = 0; i < n; ++i) out[i] = table[index[i]];
}

void select_max(int* restrict out, const int* restrict a, const int* restrict b, int n) {
  /* On a tie the else branch runs, so 3 and 3 give 4. */
  for (int i = 0; i < n; ++i) out[i] = a[i] > b[i] ? a[i] : b[i] + 1;
}

uint8_t max_byte(const uint8_t* v, int n) {
  uint8_t m = 0;
  for (int i = 0; i < n; ++i) m = v[i] > m ? v[i] : m;
  return m;
}

void shifts(uint64_t* restrict out, const uint64_t* restrict in, int n) {
  for (int i = 0; i < n; ++i) out[i] = (in[i] << 3) ^ (in[i] >> 7);
}
