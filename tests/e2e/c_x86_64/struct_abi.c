/* Structures passed and returned by value under the x86-64 calling
   convention: in one or two integer registers, in SSE registers, split
   between the two kinds (a 16-byte integer and double structure), packed
   floats in one SSE register, and in memory past 16 bytes (a hidden result
   pointer and copies on the stack), also through function pointers and once
   the argument registers run out. */
#include <stdio.h>

struct ints {
  long a, b;
};
struct doubles {
  double x, y;
};
struct mixed {
  long count;
  double mean;
};
struct flipped {
  float weight;
  int id;
  double scale;
};
struct quad {
  float v[4];
};
struct tiny {
  char c;
  short s;
  int i;
};
struct large {
  long values[3];
  double extra;
};

__attribute__((noinline)) static struct ints swap_ints(struct ints p) {
  struct ints r = {p.b * 3, p.a - 1};
  return r;
}
__attribute__((noinline)) static struct doubles rotate(struct doubles p, double turn) {
  struct doubles r = {p.x * turn - p.y, p.y * turn + p.x};
  return r;
}
__attribute__((noinline)) static struct mixed add_sample(struct mixed m, double sample) {
  m.mean = (m.mean * (double)m.count + sample) / (double)(m.count + 1);
  m.count++;
  return m;
}
__attribute__((noinline)) static struct flipped reweigh(struct flipped f, int by) {
  f.weight *= (float)by;
  f.id += by;
  f.scale /= by;
  return f;
}
__attribute__((noinline)) static struct quad scale_quad(struct quad q, float by) {
  for (int i = 0; i < 4; i++) q.v[i] = q.v[i] * by + (float)i;
  return q;
}
__attribute__((noinline)) static struct tiny bump(struct tiny t) {
  t.c++;
  t.s = (short)(t.s * -2);
  t.i ^= 0x5a5a;
  return t;
}
__attribute__((noinline)) static struct large combine(struct large a, struct large b, long k) {
  struct large r;
  for (int i = 0; i < 3; i++) r.values[i] = a.values[i] * k - b.values[2 - i];
  r.extra = a.extra / b.extra;
  return r;
}
/* Six integer registers taken by the first arguments: the structures go to
   the stack whole. */
__attribute__((noinline)) static double crowded(long r1, long r2, long r3, long r4, long r5, struct mixed m,
                                                struct ints i, struct doubles d) {
  return (double)(r1 + r2 + r3 + r4 + r5) + (double)m.count * m.mean + (double)(i.a - i.b) + d.x * d.y;
}

typedef struct mixed (*mixed_step)(struct mixed, double);

int main(int argc, char **argv) {
  (void)argv;
  struct ints i = swap_ints((struct ints){argc + 10, -20});
  printf("ints %ld %ld\n", i.a, i.b);
  struct doubles d = rotate((struct doubles){1.5 * argc, -0.25}, 2.0);
  printf("doubles %.4f %.4f\n", d.x, d.y);
  volatile mixed_step step = add_sample;
  struct mixed m = {0, 0.0};
  for (int k = 1; k <= 9; k++) m = step(m, (double)(k * k * argc));
  printf("mixed %ld %.6f\n", m.count, m.mean);
  struct flipped f = reweigh((struct flipped){1.25f, 7, 10.0}, argc + 3);
  printf("flipped %.3f %d %.5f\n", (double)f.weight, f.id, f.scale);
  struct quad q = scale_quad((struct quad){{1.0f, -2.0f, 0.5f, (float)argc}}, 3.0f);
  printf("quad %.2f %.2f %.2f %.2f\n", (double)q.v[0], (double)q.v[1], (double)q.v[2], (double)q.v[3]);
  struct tiny t = bump((struct tiny){'a', (short)(300 + argc), 0x1234});
  printf("tiny %c %d %x\n", t.c, t.s, t.i);
  struct large a = {{1, 2, 3 + argc}, 9.0}, b = {{10, 20, 30}, 4.0};
  struct large c = combine(a, b, 5);
  printf("large %ld %ld %ld %.3f\n", c.values[0], c.values[1], c.values[2], c.extra);
  printf("crowded %.4f\n", crowded(1, 2, 3, 4, argc, m, i, d));
  return 40 + (int)((c.values[2] - i.a) % 9);
}
