/* The shared library's exports; the program defines a foo of its own. */
#ifndef INTERPOSE_H
#define INTERPOSE_H

int foo(void);
int bar(void);

#endif
