/* A thread blocked in a converted function is cancelled: with -fexceptions
   its pthread_cleanup_push handlers are landing pads that the forced unwind
   reaches only through the converted frames' unwind tables, innermost first. */
#include <stdio.h>
#include <string.h>

#include "unwinding.h"

#ifdef __ELF__
#include <pthread.h>
#include <unistd.h>

static char *log_text;
static int log_size;
static int pipe_ends[2];

static void note(void *what) {
  size_t used = strlen(log_text);
  snprintf(log_text + used, (size_t)log_size - used, "%s;", (const char *)what);
}

__attribute__((noinline)) static int wait_for_nothing(int fd) {
  char byte;
  int got;
  pthread_cleanup_push(note, "inner");
  got = (int)read(fd, &byte, 1);  /* no byte ever comes: cancelled here */
  pthread_cleanup_pop(0);
  return got;
}

static void *blocked(void *unused) {
  int got;
  (void)unused;
  pthread_cleanup_push(note, "outer");
  got = wait_for_nothing(pipe_ends[0]);
  note("not cancelled");
  pthread_cleanup_pop(0);
  return (void *)(long)got;
}

int cancel_blocked_thread(char *log, int size) {
  pthread_t thread;
  void *result = NULL;
  log_text = log;
  log_size = size;
  log[0] = '\0';
  if (pipe(pipe_ends) != 0 || pthread_create(&thread, NULL, blocked, NULL) != 0) return -1;
  pthread_cancel(thread);
  pthread_join(thread, &result);
  close(pipe_ends[0]);
  close(pipe_ends[1]);
  return result == PTHREAD_CANCELED;
}
#else
int cancel_blocked_thread(char *log, int size) {
  snprintf(log, (size_t)size, "no threads to cancel here");
  return 1;
}
#endif
