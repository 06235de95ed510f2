/* Thread-local data: initialised and zeroed variables, seen from the main
   thread and (on ELF systems) from a second one that must not change them. */
#include <stdio.h>
#include <string.h>

#ifdef __ELF__
#include <pthread.h>
#endif

__thread int counter = 5;
__thread char name[16] = "main";
static __thread int calls;
static __thread long long wide = -3;

static int bump(int step) {
  calls += step;
  counter += step * 2;
  wide *= -step;
  name[calls % 15] = (char)('a' + calls % 26);
  return counter + calls;
}

#ifdef __ELF__
static void *thread_body(void *argument) {
  int seen = counter * 100 + calls;  /* a new thread starts from the initial values */
  for (int i = 0; i < 4; i++) bump(*(int *)argument);
  return (void *)(long)(seen + counter);
}

static int in_thread(int step) {
  pthread_t thread;
  void *result;
  if (pthread_create(&thread, 0, thread_body, &step) != 0) return -1;
  if (pthread_join(thread, &result) != 0) return -2;
  return (int)(long)result;
}
#else
static int in_thread(int step) { return 500 + step; }
#endif

int main(void) {
  int sum = 0;
  for (int i = 1; i <= 3; i++) sum += bump(i);
  printf("main %d %d %s %lld sum %d\n", counter, calls, name, wide, sum);
  int from_thread = in_thread(7);
  printf("thread %d, main unchanged %d %d %u\n", from_thread, counter, calls, (unsigned)strlen(name));
  return 80 + (sum + from_thread) % 7;
}
