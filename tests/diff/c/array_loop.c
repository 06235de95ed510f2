/* Sums, scales and searches an array of ints. */
static const int weights[8] = {3, 1, 4, 1, 5, 9, 2, 6};
int totals[4] = {10, 20, 30, 40};

/* The index i & 7 wraps round the eight weights, so values[8] is multiplied by weights[0], which
   is 3. */
int weighted_sum(const int *values, int count)
{
    int sum = 0;
    for (int i = 0; i < count; i++)
        sum += values[i] * weights[i & 7];
    return sum;
}

void scale(int *values, int count, int factor)
{
    /* Both terms read the old element: 16 with factor 3 becomes 48 + 2 = 50. */
    for (int i = 0; i < count; i++)
        values[i] = values[i] * factor + (values[i] >> 3);
}

int find_index(const int *values, int count, int wanted)
{
    for (int i = 0; i < count; i++)
        if (values[i] == wanted)
            return i;
    return -1;
}

unsigned char clamp_bytes(unsigned char *bytes, int count)
{
    unsigned char high = 0;
    for (int i = 0; i < count; i++) {
        if (bytes[i] > 200)
            bytes[i] = 200;
        /* Taken after the cap, so the result is at most 200; an empty array gives 0. */
        if (bytes[i] > high)
            high = bytes[i];
    }
    return high;
}

int total_of_totals(void)
{
    return totals[0] + totals[1] + totals[2] + totals[3];
}
