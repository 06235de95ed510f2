/* A program whose files share internal and hidden names. */
#include <stdio.h>

#include "internal.h"

int main(void) {
  static const char *const words[] = {"quartz", "jumble", "oasis", "vex", "zephyr"};
  for (unsigned i = 0; i < sizeof words / sizeof words[0]; i++) {
    /* Entry 0 of scorers is weigh, which also raises words_weighed; entry 1 counts vowels. */
    int weight = scorers[0](words[i]);
    remember(words[i], weight);
    printf("%s weighs %d, %d vowels\n", words[i], weight, scorers[1](words[i]));
  }
  /* Reports quartz: 10 + 1 + 1 + 1 + 1 + 10 = 24, just above zephyr's 23. */
  printf("heaviest %s (%d) of %d words\n", heaviest, heaviest_weight(), words_weighed);
  return 0;
}
