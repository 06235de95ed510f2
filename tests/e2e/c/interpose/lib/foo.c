/* bar calls the library's exported foo, which the dynamic linker may
   resolve to a foo the program defines: that one takes its place. */
#include "interpose.h"

int foo(void) { return 11; }

int bar(void) { return foo(); }
