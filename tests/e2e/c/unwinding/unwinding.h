/* What the program's files share: each part reports into a line of text
   that main prints, so that threads never print. */
#ifndef UNWINDING_H
#define UNWINDING_H

int frames_below(int depth);
int cancel_blocked_thread(char *log, int size);

#endif
