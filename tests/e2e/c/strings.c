/* Strings as the compilers lay them out: escapes of every kind, string tables,
   formatted output, and a checksum of the bytes so a wrong byte shows. */
#include <stdio.h>
#include <string.h>

/* Prints the length and checksum of each table entry, then of the long text, and adds up the
   entries' sums for the exit status. Formatting, copying and searching are checked in between by
   printing their results. */
static const char *const words[] = {
    "alpha", "beta\tgamma", "quote \" and backslash \\", "octal \101\102\103",
    "hex \x41\x7a", "bell-free \b\f\r", "", "line\nfeed", "high \377\200",
};

static const char long_text[] =
    "The quick brown fox jumps over the lazy dog; "
    "0123456789 !#$%&'()*+,-./:;<=>?@[]^_`{|}~";

static unsigned checksum(const char *text, size_t length) {
  unsigned sum = 2166136261u;
  /* The cast makes \377 count as 255 even where char is signed; the product wraps modulo 2^32. */
  for (size_t i = 0; i < length; i++) sum = (sum ^ (unsigned char)text[i]) * 16777619u;
  return sum;
}

int main(void) {
  unsigned total = 0;
  for (size_t i = 0; i < sizeof words / sizeof words[0]; i++) {
    size_t length = strlen(words[i]);
    unsigned sum = checksum(words[i], length);
    printf("word %u: length %u sum %08x\n", (unsigned)i, (unsigned)length, sum);
    total += sum;
  }
  /* sizeof counts the terminating zero, unlike the strlen used for the words. */
  printf("long text: %u bytes, sum %08x\n", (unsigned)sizeof long_text,
         checksum(long_text, sizeof long_text));
  char buffer[96];
  /* Gives "[  -42|ab    |Z|beef|10|%]", so written is 26. */
  int written = snprintf(buffer, sizeof buffer, "[%5d|%-6s|%c|%x|%o|%%]", -42, "ab", 'Z', 0xbeef, 8);
  printf("%s %d\n", buffer, written);
  char copy[64];
  strcpy(copy, words[2]);
  strcat(copy, "!");
  printf("copy: %s (%d)\n", copy, strcmp(copy, words[2]) > 0);
  puts(strchr(long_text, 'f'));
  printf("total %08x\n", total);
  return 10 + (int)(total % 7);
}
