/* Symbols of the file itself, in the forms whose NASM object differs from
   gas's: internal functions and data with a size, and branches to a global of
   the file, through the PLT as -fPIC code writes them and plain, from its own
   section and from another. */
#include <stdio.h>

__attribute__((visibility("internal"), noinline)) int internal_twice(int x) { return 2 * x; }
__attribute__((visibility("internal"))) int internal_table[4] = {3, 5, 7, 11};

#ifdef __ELF__
/* A register saved across the second call, in the machine's stack word. */
#ifdef __x86_64__
#define SAVE "pushq %rax"
#define RESTORE "popq %rdx"
#else
#define SAVE "pushl %eax"
#define RESTORE "popl %edx"
#endif
int own_answer(void);
int own_caller(void);
int other_caller(void);
__asm__(
    "\t.text\n"
    "\t.globl own_answer\n\t.type own_answer, @function\n"
    "own_answer:\n\tmovl $11, %eax\n\tret\n\t.size own_answer, .-own_answer\n"
    "\t.globl own_caller\n\t.type own_caller, @function\n"
    "own_caller:\n\tcall own_answer@PLT\n\t" SAVE "\n\tcall own_answer\n\t" RESTORE "\n"
    "\taddl %edx, %eax\n\tcmpl $22, %eax\n\tjne own_answer@PLT\n\tret\n\t.size own_caller, .-own_caller\n"
    "\t.section .text.other_caller,\"ax\",@progbits\n"
    "\t.globl other_caller\n\t.type other_caller, @function\n"
    "other_caller:\n\tcall own_answer@PLT\n\t" SAVE "\n\tcall own_answer\n\t" RESTORE "\n"
    "\taddl %edx, %eax\n\tret\n\t.size other_caller, .-other_caller\n"
    "\t.text\n");
#endif

int main(int argc, char **argv) {
  (void)argv;
  int sum = 0;
  for (int i = 0; i < 4; i++) sum += internal_twice(internal_table[i] + argc);
  printf("internal %d\n", sum);
#ifdef __ELF__
  printf("own %d other %d\n", own_caller(), other_caller());
#endif
  return 0;
}
