/* Calls through function pointers held in variables, tables and structs. */
typedef int (*binary_op)(int, int);

static int add(int a, int b) { return a + b; }
static int sub(int a, int b) { return a - b; }
static int mul(int a, int b) { return a * b; }

binary_op ops[3] = {add, sub, mul};
binary_op current = add;

struct handler {
    const char *name;
    int (*run)(int);
};

int apply(int which, int a, int b)
{
    /* which must be 0 to 2, the indexes of add, sub and mul in ops. */
    return ops[which](a, b);
}

int apply_current(int a, int b)
{
    return current(a, b);
}

int run_all(const struct handler *h, int n, int arg)
{
    int total = 0;
    for (int i = 0; i < n; i++)
        total += h[i].run(arg);
    return total;
}

/* The inner result becomes the left operand of the outer call: mul with 3 gives 9, then 27. */
int twice(binary_op f, int a)
{
    return f(f(a, a), a);
}

/* The choice lasts for later apply_current calls until the next select_op. */
void select_op(int i)
{
    current = ops[i];
}
