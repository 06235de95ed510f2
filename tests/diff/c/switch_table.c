/* A dense switch that the compiler turns into a jump table. */
int classify(int op, int a, int b)
{
    switch (op) {
    case 0: return a + b;
    case 1: return a - b;
    case 2: return a * b;
    /* A zero divisor yields 0 here and in the next case instead of a division trap. */
    case 3: return b ? a / b : 0;
    case 4: return b ? a % b : 0;
    case 5: return a & b;
    case 6: return a | b;
    case 7: return a ^ b;
    /* The mask keeps the count within a 32-bit int's width, so b = 33 shifts by 1. */
    case 8: return a << (b & 31);
    case 9: return a >> (b & 31);
    default: return -1;
    }
}

const char *name_of(int op)
{
    switch (op) {
    case 0: return "add";
    case 1: return "sub";
    case 2: return "mul";
    case 3: return "div";
    case 4: return "mod";
    case 5: return "and";
    /* Ops 6 to 9, which classify computes, share this answer with unknown ones. */
    default: return "?";
    }
}
