/* What the files of this program share. */
#ifndef SHARED_H
#define SHARED_H

/* Declares the data and functions that the driver, code and data files use from one another. */
extern const unsigned crc_nibbles[16];
extern int shared_counter;
extern int common_block[8];
/* A null pointer ends the list and stops main's loop. */
extern const char *const colours[];
extern int initialised_at_start;

unsigned crc32(const void *data, unsigned length);
int hook(int value);
int alias_of_twice(int value);
int lib_calls(void);
int sum_common(void);

#ifdef __ELF__
__attribute__((visibility("hidden"))) int hidden_helper(int value);
#endif

#endif
