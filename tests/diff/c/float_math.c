/* Float and double arithmetic through the x87 stack. */
double poly(double x, const double *c, int n)
{
    double r = 0.0;
    /* Horner's rule from the highest coefficient down: c = {1, 2, 3} at x = 2 takes r through 3, 8
       and 17. */
    for (int i = n - 1; i >= 0; i--)
        r = r * x + c[i];
    return r;
}

float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

double ratio(double a, double b)
{
    return (a - b) / (a + b) - b / a;
}

int to_int(double d)
{
    /* The cast drops the fraction towards zero, so -2.9 becomes -2. */
    return (int)d;
}

double from_ints(int i, short s, long long q)
{
    return i * 0.5 + s / 3.0 - (double)q;
}

int less(double a, double b)
{
    return a < b;
}

long double extended(long double a, float b)
{
    return a * b - 1.25L;
}
