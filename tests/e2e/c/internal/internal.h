/* Names the files of this program share but keep out of any dynamic symbol
   table: internal and hidden functions and data (ELF visibility; other
   formats have none, so there they are plain globals). */
#ifndef INTERNAL_H
#define INTERNAL_H

#ifdef __ELF__
#define INTERNAL __attribute__((visibility("internal")))
#define HIDDEN __attribute__((visibility("hidden")))
#else
#define INTERNAL
#define HIDDEN
#endif

INTERNAL extern const int weights[26];
INTERNAL extern int words_weighed;
INTERNAL extern int (*const scorers[2])(const char *word);
HIDDEN extern char heaviest[16];

INTERNAL int weigh(const char *word);
INTERNAL int vowels(const char *word);
HIDDEN void remember(const char *word, int weight);
int heaviest_weight(void);

#endif
