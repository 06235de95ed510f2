/* String handling: copies, lengths, searches and a message table. */
#include <stddef.h>

static const char *const messages[] = {
    "ready", "tab\there", "quote \" inside", "line\r\n", "bell\a\b\f\v", "back\\slash"
};

size_t my_strlen(const char *s)
{
    const char *p = s;
    while (*p)
        p++;
    return (size_t)(p - s);
}

char *my_strcpy(char *to, const char *from)
{
    char *d = to;
    /* The zero byte is copied before it is tested, so the copy is terminated even when from is
       empty. */
    while ((*d++ = *from++) != 0)
        ;
    return to;
}

int my_strcmp(const char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    /* Comparing as unsigned char puts bytes above 127 after ASCII whether or not plain char is
       signed. */
    return (unsigned char)*a - (unsigned char)*b;
}

const char *message(int i)
{
    /* A non-negative i wraps round the six messages, so 7 gives messages[1]. */
    return messages[i % 6];
}

void fill(char *buf, int n)
{
    for (int i = 0; i < n; i++)
        buf[i] = 'a' + i % 26;
}

void clear(int *buf, int n)
{
    __builtin_memset(buf, 0, n * sizeof *buf);
}
