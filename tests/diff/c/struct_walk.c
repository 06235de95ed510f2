/* Walks a linked list of records and a table of points. */
struct record {
    struct record *next;
    short tag;
    signed char kind;
    unsigned char flags;
    int value;
    int extra[3];
};

struct point {
    int x, y;
};

int list_sum(const struct record *r)
{
    int sum = 0;
    for (; r; r = r->next)
        sum += r->value + r->extra[r->kind & 1] + r->tag;
    return sum;
}

struct record *find_tag(struct record *r, short tag)
{
    while (r && r->tag != tag)
        r = r->next;
    return r;
}

void mark_all(struct record *r, unsigned char bit)
{
    for (; r; r = r->next)
        r->flags |= bit;
}

/* Returns twice the signed area, which avoids a division: (0,0), (2,0), (2,3) gives 6, and the
   reverse order gives -6. */
long long area2(const struct point *p, int n)
{
    long long twice = 0;
    for (int i = 0; i < n; i++) {
        /* The remainder joins the last point back to the first. */
        const struct point *a = &p[i], *b = &p[(i + 1) % n];
        /* Widening one factor first makes each product 64-bit. */
        twice += (long long)a->x * b->y - (long long)b->x * a->y;
    }
    return twice;
}

void copy_point(struct point *to, const struct point *from)
{
    *to = *from;
}
