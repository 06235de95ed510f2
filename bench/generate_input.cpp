/*
 * Builds synthetic AT&T assembly text and streams it to a file as it goes, keeping only a byte
 * count in memory. One writer and one random number generator live for the whole run, and a
 * short-lived function_writer borrows both to emit one numbered function with its strings and
 * data. The byte count decides when to stop. Because the functions share one random state, adding,
 * removing or reordering a draw changes the text that follows it, and so the input being timed.
 */
#include "generate_input.hpp"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

namespace quorvex::bench {
namespace {

// splitmix64: fixed seed, so every run writes the same text.
class random_numbers {
 public:
  explicit random_numbers(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    // The step is odd and unsigned addition wraps, so the state visits all 64-bit values before
    // repeating. The mixing below works on the copy in z and never feeds back into the state.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1. n must be positive: zero would divide by zero, and a negative n would turn
  // into a huge unsigned divisor.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // N comes from the array itself, so a longer table needs no other edit, though it does change
  // which entries a seed picks.
  template <std::size_t N>
  const char* pick(const char* const (&items)[N]) {
    return items[below(static_cast<int>(N))];
  }

 private:
  std::uint64_t state_;
};

constexpr const char* REGISTERS[] = {"%eax", "%ebx", "%ecx", "%edx", "%esi", "%edi"};
constexpr const char* ARITHMETIC[] = {"addl", "subl", "andl", "orl", "xorl", "cmpl", "testl", "imull"};
constexpr const char* CONDITIONAL_JUMPS[] = {"je", "jne", "jl", "jle", "jg", "jge", "ja", "jb", "jbe", "jae"};
constexpr const char* SCALES[] = {"1", "2", "4", "8"};
constexpr const char* LIBRARY_CALLS[] = {"_printf", "_malloc", "_free", "_memcpy", "_strlen", "___divdi3"};
constexpr const char* STRING_TEXTS[] = {
    "Hello, world!\\12\\0", "value %d at %p\\12\\0", "tab\\there \\\"quoted\\\"\\0", "path\\\\to\\\\file\\0",
    "error: %s (code %u)\\12\\0", "\\33[1m bold \\33[0m\\0",
};

class writer {
 public:
  explicit writer(std::FILE* file) : file_(file) {}

  std::size_t written() const { return written_; }

  void line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    int length = std::vfprintf(file_, format, args);
    va_end(args);
    if (length > 0) written_ += static_cast<std::size_t>(length);
  }

 private:
  std::FILE* file_;
  std::size_t written_ = 0;
};

// What differs between the flavours, as text.
struct flavour_text {
  const char* read_only_section;
  const char* function_type;  // printf format, the function's number twice
  int common_alignment;       // COFF: a power of two; ELF: bytes
};

// The two flavours ask for the same alignment of common blocks: 5 here means 2^5 = 32 bytes, which
// ELF_TEXT writes as 32.
constexpr flavour_text COFF_TEXT = {
    "\t.section .rdata,\"dr\"\n",
    "\t.globl\t_func%ld\n\t.def\t_func%ld;\t.scl\t2;\t.type\t32;\t.endef\n",
    5,
};
constexpr flavour_text ELF_TEXT = {
    "\t.section .rodata\n",
    "\t.globl\t_func%ld\n\t.type\t_func%ld, @function\n",
    32,
};

class function_writer {
 public:
  function_writer(writer& out, random_numbers& random, long number, const flavour_text& text)
      : out_(out), random_(random), number_(number), text_(text) {}

  void write() {
    write_strings();
    out_.line("\t.text\n\t.p2align 4,,15\n");
    // The compiler cannot check this format, as it is not a literal here: both flavours' texts
    // must take exactly two long values.
    out_.line(text_.function_type, number_, number_);
    out_.line("_func%ld:\n", number_);
    if (random_.below(4) == 0) out_.line("/* function %ld: loop over the table */\n", number_);
    write_prologue();
    int blocks = 2 + random_.below(4);
    for (int block = 0; block < blocks; ++block) write_block(block);
    if (random_.below(3) == 0) write_jump_table();
    if (random_.below(4) == 0) write_float_code();
    write_epilogue();
    write_data();
  }

 private:
  const char* reg() { return random_.pick(REGISTERS); }
  // From -4 down to -48 in steps of 4, below the saved %ebp; argument_offset gives 8 to 20, above
  // the return address.
  int frame_offset() { return -4 * (1 + random_.below(12)); }
  int argument_offset() { return 8 + 4 * random_.below(4); }
  // Labels stay unique across functions while one function takes fewer than 100. The most is 15:
  // two for each of five blocks and five for a jump table, so function 7 uses at most L700 to
  // L714.
  long label() { return number_ * 100 + next_label_++; }

  void write_strings() {
    out_.line("%s", text_.read_only_section);
    // The string goes through %s, so its own "%d" or "%s" reaches the file unchanged.
    out_.line("LC%ld:\n\t.ascii \"%s\"\n", number_, random_.pick(STRING_TEXTS));
  }

  void write_prologue() {
    out_.line("\tpushl\t%%ebp\n\tmovl\t%%esp, %%ebp\n\tpushl\t%%edi\n\tpushl\t%%esi\n\tpushl\t%%ebx\n");
    out_.line("\tsubl\t$%d, %%esp\n", 12 + 16 * random_.below(4));
  }

  void write_epilogue() {
    out_.line("\taddl\t$28, %%esp\n\tpopl\t%%ebx\n\tpopl\t%%esi\n\tpopl\t%%edi\n\tpopl\t%%ebp\n\tret\n");
  }

  void write_block(int block) {
    long top = label();
    // Taken before the body is written, since the conditional jump out of the loop names this
    // label ahead of its definition.
    long done = label();
    out_.line("L%ld:\n", top);
    out_.line("\tmovl\t%d(%%ebp), %s\n", argument_offset(), reg());
    out_.line("\tmovl\t%d(%%ebp), %s\n", frame_offset(), reg());
    out_.line("\tleal\t%d(%s,%s,%s), %s\n", 4 * random_.below(8), reg(), reg(), random_.pick(SCALES), reg());
    out_.line("\tmovl\t_table%ld(,%s,4), %s\n", number_, reg(), reg());
    // The immediate runs from -500 to 99499, so negative values appear too.
    out_.line("\t%s\t$%d, %s\n", random_.pick(ARITHMETIC), random_.below(100000) - 500, reg());
    out_.line("\tmovl\t%s, %d(%%esp)\n", reg(), 4 * random_.below(4));
    out_.line("\tmovl\t$0x%x, %d(%%ebp)\n", static_cast<unsigned>(random_.next() & 0xFFFFF), frame_offset());
    out_.line("\tmovzbl\t(%s,%s), %s\n", reg(), reg(), reg());
    if (block == 0) out_.line("\tmovl\t$LC%ld, (%%esp)\n", number_);
    out_.line("\tcall\t%s\n", random_.pick(LIBRARY_CALLS));
    out_.line("\tcmpl\t$%d, %%eax\n", random_.below(64));
    out_.line("\t%s\tL%ld\n", random_.pick(CONDITIONAL_JUMPS), done);
    out_.line("\tincl\t_counter\n\tmovl\t_counter, %%eax\n");
    out_.line("\tshrl\t$%d, %s\n", 1 + random_.below(31), reg());
    out_.line("\tjmp\tL%ld\n", top);
    out_.line("L%ld:\n", done);
  }

  void write_jump_table() {
    long table = label();
    long cases[4];
    for (long& entry : cases) entry = label();
    // ja compares unsigned, so anything outside 0 to 3 goes to the last case. Within range, %eax =
    // 2 reads the long at table + 8, the third case.
    out_.line("\tcmpl\t$3, %%eax\n\tja\tL%ld\n\tjmp\t*L%ld(,%%eax,4)\n", cases[3], table);
    out_.line("%s\t.align 4\nL%ld:\n", text_.read_only_section, table);
    for (long entry : cases) out_.line("\t.long\tL%ld\n", entry);
    // The table went into the read-only section; the cases, and the float code and epilogue
    // written after them, belong in .text again.
    out_.line("\t.text\n");
    for (long entry : cases) out_.line("L%ld:\n\tmovl\t$%d, %%eax\n", entry, random_.below(1000));
  }

  void write_float_code() {
    out_.line("\tflds\t%d(%%ebp)\n\tfmull\t%d(%%ebp)\n", argument_offset(), frame_offset());
    out_.line("\tfldl\tLC%ld+8\n\tfaddp\t%%st, %%st(1)\n\tfstpl\t%d(%%ebp)\n", number_, frame_offset());
  }

  void write_data() {
    out_.line("\t.data\n\t.align 4\n_table%ld:\n\t.long\t", number_);
    // Eight values from -10000 to 9999 on one .long line; the newline that ends it comes with the
    // next call.
    for (int i = 0; i < 8; ++i) out_.line(i == 0 ? "%d" : ", %d", random_.below(20000) - 10000);
    out_.line("\n\t.byte\t%d, %d, 0x%x\n", random_.below(256), random_.below(256), random_.below(256));
    out_.line("\t.comm\t_buffer%ld, %d, %d\n", number_, 16 << random_.below(6), text_.common_alignment);
  }

  writer& out_;
  random_numbers& random_;
  long number_;
  const flavour_text& text_;
  long next_label_ = 0;
};

}  // namespace

std::size_t generate_input(std::FILE* file, std::size_t min_bytes, unsigned long long seed, input_flavour flavour) {
  writer out(file);
  random_numbers random(seed);
  const flavour_text& text = flavour == input_flavour::elf ? ELF_TEXT : COFF_TEXT;
  // Declared once, ahead of the functions that increment it. Both flavours mean 4 bytes: 2^2 for
  // COFF, 4 for ELF.
  out.line("\t.file\t\"bench.c\"\n\t.comm\t_counter, 4, %d\n", flavour == input_flavour::elf ? 4 : 2);
  // The size is tested only between functions, so the last one is always complete and the result
  // may exceed min_bytes by part of a function.
  for (long number = 0; out.written() < min_bytes; ++number) {
    function_writer(out, random, number, text).write();
  }
  return out.written();
}

}  // namespace quorvex::bench
