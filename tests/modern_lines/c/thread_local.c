/* Keeps separate counters for each thread and exposes one by address. */
__thread int per_thread = 3;
extern __thread int shared_counter;
static __thread int private_counter;

int bump(void) { return ++per_thread + shared_counter + ++private_counter; }
int* where(void) { return &per_thread; }
