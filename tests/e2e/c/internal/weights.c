/* The internal data and the functions that read it. */
#include <string.h>

#include "internal.h"

INTERNAL const int weights[26] = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3,
                                  1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};
INTERNAL int words_weighed;
/* main relies on this order of entries. */
INTERNAL int (*const scorers[2])(const char *word) = {weigh, vowels};

/* The range test keeps the index within 0 to 25; other characters weigh 0. */
static int letter_weight(char c) { return c >= 'a' && c <= 'z' ? weights[c - 'a'] : 0; }

INTERNAL int weigh(const char *word) {
  int sum = 0;
  for (; *word; word++) sum += letter_weight(*word);
  /* Counts calls, so an empty word is included. */
  words_weighed++;
  return sum;
}

INTERNAL int vowels(const char *word) {
  int count = 0;
  /* strchr would also find the terminating zero, but the loop stops before passing it. */
  for (; *word; word++) count += strchr("aeiou", *word) != 0;
  return count;
}
