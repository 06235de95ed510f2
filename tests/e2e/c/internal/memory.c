/* Hidden storage for the heaviest word seen, and its exported reader. */
#include <string.h>

#include "internal.h"

HIDDEN char heaviest[16];
static int heaviest_so_far = -1;

HIDDEN void remember(const char *word, int weight) {
  if (weight <= heaviest_so_far) return;
  heaviest_so_far = weight;
  strncpy(heaviest, word, sizeof heaviest - 1);
}

int heaviest_weight(void) { return heaviest_so_far; }
