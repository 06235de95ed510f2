/* 64-bit integer arithmetic on a 32-bit machine. */
long long mul64(long long a, long long b)
{
    return a * b;
}

unsigned long long shift_mix(unsigned long long x, int n)
{
    /* For n from 1 to 63 this is a left rotation by n. At 0 both terms are x and cancel to 0; the
       mask turns the count 64 into 0. */
    return (x << (n & 63)) ^ (x >> ((64 - n) & 63));
}

long long add_sub(long long a, long long b, long long c)
{
    return a + b - c;
}

long long div64(long long a, long long b)
{
    return a / b;
}

int compare64(long long a, long long b)
{
    return a < b ? -1 : a > b;
}

unsigned long long widen(unsigned int u, int s)
{
    /* u is zero-extended and s sign-extended, so u = 1 and s = -1 give 2. */
    return (unsigned long long)u * 3 + (long long)s;
}

long long negate_abs(long long a)
{
    return a < 0 ? -a : a;
}
