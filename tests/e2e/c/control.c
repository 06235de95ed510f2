/* Control flow: dense switches that become jump tables, sparse ones, computed
   goto, recursion, function pointers and setjmp/longjmp. */
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>

/* The value 8 has no case, so inside the dense range it still gives the default -1. */
static int dense(int n) {
  switch (n) {
    case 0: return 11;
    case 1: return 23;
    case 2: return n * 7;
    case 3: return 5;
    case 4: return -n;
    case 5: return 77;
    case 6: return 1000;
    case 7: return n << 3;
    case 9: return 9;
    default: return -1;
  }
}

/* A jump table of code: under -fcf-protection its jump is "notrack jmp". */
static int jumps(int n, int y) {
  switch (n) {
    case 0: return y + 1;
    case 1: return y * 3;
    case 2: return y - 7;
    case 3: return y << 2;
    case 4: return y / 3;
    case 5: return y % 5;
    case 6: return y ^ 9;
    default: return 0;
  }
}

static const char *sparse(unsigned n) {
  switch (n) {
    case 1: return "one";
    case 100: return "hundred";
    case 1000: return "thousand";
    case 65536: return "two^16";
    default: return "other";
  }
}

/* Runs bytecode on a small stack, each operation jumping straight to the next one's label. The
   code must use opcodes 0 to 4, stay within 16 stack entries, give each operator its operands and
   finish with 4 while a value is on the stack. */
static int interpret(const unsigned char *code) {
  /* The order of the labels defines the opcodes: 0 pushes the byte after it, 1 adds, 2 multiplies,
     3 negates and 4 ends. */
  static void *const ops[] = {&&op_push, &&op_add, &&op_mul, &&op_neg, &&op_end};
  int stack[16];
  int depth = 0;
  goto *ops[*code];
op_push:
  stack[depth++] = code[1];
  code += 2;
  goto *ops[*code];
op_add:
  /* After the decrement stack[depth] is the right operand, and the slot below it holds the left
     one and takes the result. */
  depth--;
  stack[depth - 1] += stack[depth];
  code++;
  goto *ops[*code];
op_mul:
  depth--;
  stack[depth - 1] *= stack[depth];
  code++;
  goto *ops[*code];
op_neg:
  stack[depth - 1] = -stack[depth - 1];
  code++;
  goto *ops[*code];
op_end:
  return stack[depth - 1];
}

static unsigned ackermann(unsigned m, unsigned n) {
  if (m == 0) return n + 1;
  if (n == 0) return ackermann(m - 1, 1);
  return ackermann(m - 1, ackermann(m, n - 1));
}

static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

static int add(int a, int b) { return a + b; }
static int sub(int a, int b) { return a - b; }
static int mul(int a, int b) { return a * b; }
static int (*const operations[])(int, int) = {add, sub, mul};

static int compare(const void *a, const void *b) {
  int x = *(const int *)a, y = *(const int *)b;
  /* Yields -1, 0 or 1; a plain x - y could overflow for distant values. */
  return (x > y) - (x < y);
}

/* Filled by setjmp in main before dive runs; main must still be active when longjmp uses it. */
static jmp_buf escape;
static volatile int depth_reached;

static void dive(int level) {
  depth_reached = level;
  /* Abandons all six dive frames at once and makes setjmp return 60. */
  if (level == 6) longjmp(escape, level * 10);
  dive(level + 1);
}

int main(int argc, char **argv) {
  (void)argv;
  int sum = 0;
  for (int i = -1; i < 12; i++) sum += dense(i + argc - 1) * (i + 2);
  printf("dense %d\n", sum);
  /* Each result feeds the next call. Without arguments the last two calls reach the default, so
     sum ends as 0 + 1 = 1. */
  for (int i = -1; i < 9; i++) sum = jumps(i + argc - 1, sum) + 1;
  printf("jumps %d\n", sum);
  unsigned probes[] = {1, 2, 100, 1000, 65536, 7};
  for (int i = 0; i < 6; i++) printf("sparse %u %s\n", probes[i], sparse(probes[i]));
  /* Pushes 6 and 7, multiplies to 42, pushes 5, negates it and adds, so the answer is 37. */
  const unsigned char program[] = {0, 6, 0, 7, 2, 0, 5, 3, 1, 4};
  printf("interpret %d\n", interpret(program));
  printf("ackermann %u fib %d\n", ackermann(2, 3), fib(20));
  int value = 3;
  /* Cycles through add, sub and mul: 3 becomes 4, 2, 6, 10, 5, 30, 37, 29 and finally 261. */
  for (int i = 0; i < 9; i++) value = operations[i % 3](value, i + 1);
  printf("operations %d\n", value);
  int numbers[] = {42, -7, 19, 0, 3, 99, -50, 8};
  qsort(numbers, 8, sizeof numbers[0], compare);
  for (int i = 0; i < 8; i++) printf("%d%c", numbers[i], i == 7 ? '\n' : ' ');
  static volatile int before_jump;
  /* Stored before setjmp in a static object, so the value is still dependable after the jump back. */
  before_jump = sum + value;
  /* Returns twice: first 0, which starts the dive, then 60 from longjmp, which skips it. */
  int caught = setjmp(escape);
  if (caught == 0) dive(1);
  printf("longjmp %d depth %d\n", caught, depth_reached);
  return 30 + (before_jump + caught) % 7;
}
