// One operand at a time: its Intel text, kind, result, the suffix cut, the
// traces, the term-slot limits and the size of the operand text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "lex/source.hpp"
#include "support/capture.hpp"
#include "translate/operand.hpp"

namespace quorvex {
namespace {

using testing::captured_streams;

// Gathers what one run leaves behind, so a test can compare output, leftover input and streams
// separately. After a fatal exit text stays empty and result stays 0, since both are assigned only
// when a call returns, while word, rest, messages and console are filled in either case.
struct operand_run {
  std::string text;
  operand_kind kind = OPK_NONE;
  int result = 0;
  std::string word;
  std::string rest;  // what the call left in the input
  std::string messages;
  std::string console;
  int fatal_status = 0;
  std::string fatal_message;
};

// Runs translate_operand once. The operand text is a heap buffer of exactly
// OPERAND_TEXT_SIZE, so a write past it is caught by the address sanitizer.
operand_run run_operand(const std::string& input, const char* word = "movl", int tasm = 0, int debug = 2,
                        operand_kind kind_before = OPK_NONE, int calls = 1) {
  operand_run run;
  captured_streams streams(tasm, debug);
  // The buffer is full of 'x' with no terminating NUL, so translate_operand has to start the text
  // itself. A call that merely appended would run on through the filler.
  std::vector<char> text(OPERAND_TEXT_SIZE, 'x');
  // The call shortens the word in place when it cuts a suffix, so it gets a writable copy. A word
  // longer than 79 characters would be truncated here.
  char word_buffer[80];
  std::snprintf(word_buffer, sizeof word_buffer, "%s", word);
  source in(input.data(), input.size());
  run.kind = kind_before;
  // Declared outside the loop because all calls of one run share it, as the operands of one
  // instruction line do. It carries the fact that a letter is already gone from the first operand
  // to the second.
  int suffix_cut = 0;
  try {
    // Each call continues in the input where the last one stopped and writes the text anew, so
    // text, kind and result describe the last operand only.
    for (int i = 0; i < calls; ++i) run.result = translate_operand(text.data(), in, word_buffer, run.kind, suffix_cut);
    run.text = text.data();
  } catch (const fatal_error& fatal) {
    run.fatal_status = fatal.status;
    run.fatal_message = fatal.message;
  }
  // Drains the input after the calls, which shows exactly where they stopped reading. c is an int
  // so that END_OF_INPUT stays distinct from the character values.
  for (int c = in.get(); c != END_OF_INPUT; c = in.get()) run.rest += static_cast<char>(c);
  run.word = word_buffer;
  run.messages = streams.messages();
  run.console = streams.console();
  return run;
}

struct operand_case {
  const char* input;  // followed by a line end unless it holds a ","
  const char* nasm;
  const char* tasm;  // nullptr: same as NASM
  operand_kind kind;
  // 0 when the operand ends the line or the input, -1 when a "," ended it and another operand
  // follows.
  int result;
};

// Runs each row in both dialects under "movl". The hex rows show that only a lower-case "0x" is
// rewritten: "$0x1F" becomes the number "01Fh", its leading 0 kept because an Intel hex number
// must begin with a digit, while "$0X1F" is handled like a symbol and comes out as an address.
TEST(TranslateOperand, GivesTheIntelFormOfEveryOperandForm) {
  const operand_case cases[] = {
      {"%eax", "eax", nullptr, OPK_REG, 0},
      {"%al,%bl", "al", nullptr, OPK_REG, -1},
      {"$4", "4", nullptr, OPK_NUM, 0},
      {"$-4", "-4", nullptr, OPK_NUM, 0},
      {"$0x1F", "01Fh", nullptr, OPK_NUM, 0},
      {"$_x", "DWORD _x", "(offset _x)", OPK_ADDR, 0},
      {"$.LC0", "DWORD _LC0", "(offset _LC0)", OPK_ADDR, 0},
      {"$_x+4", "DWORD _x+4", "(offset _x+4)", OPK_ADDR, 0},
      {"$0X1F", "DWORD 0X1F", "(offset 0X1F)", OPK_ADDR, 0},
      {"_x", "_x", nullptr, OPK_SYM, 0},
      {".L5", "_L5", nullptr, OPK_SYM, 0},
      {"*%eax", "eax", nullptr, OPK_REG, 0},
      {"(%eax)", "[eax]", nullptr, OPK_MEM, 0},
      {"4(%eax)", "[4+eax]", nullptr, OPK_MEM, 0},
      {"-4(%ebp)", "[-4+ebp]", nullptr, OPK_MEM, 0},
      {"0x10(%eax)", "[010h+eax]", nullptr, OPK_MEM, 0},
      {"_x+4(%ebx)", "[_x+4+ebx]", nullptr, OPK_MEM, 0},
      {".LC0(,%eax,4)", "[_LC0+eax*4]", nullptr, OPK_MEM, 0},
      {"(,%eax,4)", "[eax*4]", nullptr, OPK_MEM, 0},
      {"(%eax,%ebx)", "[eax+ebx]", nullptr, OPK_MEM, 0},
      {"4(%eax,%ebx,8),%ecx", "[4+eax+ebx*8]", nullptr, OPK_MEM, -1},
      {"%es:(%edi)", "es:[edi]", nullptr, OPK_MEM, 0},
      {"%fs:4(%eax)", "fs:[4+eax]", nullptr, OPK_MEM, 0},
      {"%es:_x(,%eax,4)", "es:[_x+eax*4]", nullptr, OPK_MEM, 0},
      {"*4(%eax)", "[4+eax]", nullptr, OPK_MEM, 0},
      {"%st", "st0", "st", OPK_FPU, 0},
      {"%st(1)", " st1", " st(1)", OPK_FPU, 0},
      {"%st(1),%st", " st1", " st(1)", OPK_FPU, -1},
      {"", "", nullptr, OPK_NONE, 0},
      // A bare number on an instruction line is an absolute address.
      {"0x10", "[010h]", "ds:[010h]", OPK_MEM, 0},
      {"4,%eax", "[4]", "ds:[4]", OPK_MEM, -1},
      // "*" and a symbol or number: through memory. TASM reads the bare symbol as memory.
      {"*_f", "[_f]", "_f", OPK_MEM, 0},
      {"*.L7", "[_L7]", "_L7", OPK_MEM, 0},
      {"*0x10", "[010h]", "ds:[010h]", OPK_MEM, 0},
  };
  for (const operand_case& c : cases) {
    std::string input = c.input;
    // A row such as ".LC0(,%eax,4)" also holds a "," and so gets no line end. It stops at the end
    // of the input and still gives 0, because commas inside the parentheses separate terms, not
    // operands.
    if (input.find(',') == std::string::npos) input += '\n';
    for (int tasm = 0; tasm <= 1; ++tasm) {
      SCOPED_TRACE(std::string(c.input) + (tasm ? " (TASM)" : " (NASM)"));
      operand_run run = run_operand(input, "movl", tasm);
      // A null tasm column falls back to the NASM text, so rows that fill it are the ones where
      // the dialects differ.
      EXPECT_EQ(run.text, tasm && c.tasm ? c.tasm : c.nasm);
      EXPECT_EQ(run.kind, c.kind);
      EXPECT_EQ(run.result, c.result);
      EXPECT_EQ(run.console, "");
    }
  }
}

// The word decides how a bare number is read. "0x10" after "call" stays "010h" with OPK_NUM, while
// the same input after "movl" becomes the memory operand "[010h]". A "*" likewise means memory for
// "call" but is just dropped for ".long", which keeps "_f" as a symbol.
TEST(TranslateOperand, KeepsBareNumbersForBranchesAndDirectives) {
  const struct {
    const char* word;
    const char* input;
    const char* text;
    operand_kind kind;
  } cases[] = {
      {"call", "0x10\n", "010h", OPK_NUM},   {"jmp", "4\n", "4", OPK_NUM},
      {"loop", "8\n", "8", OPK_NUM},         {".long", "0x10\n", "010h", OPK_NUM},
      {".byte", "-4,5\n", "-4", OPK_NUM},    {".long", "*_f\n", "_f", OPK_SYM},
      {"call", "*_f\n", "[_f]", OPK_MEM},    {"call far ", "*_f\n", "[_f]", OPK_MEM},
      {"call", "_f\n", "_f", OPK_SYM},       {"jmp", "*%eax\n", "eax", OPK_REG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + c.input);
    operand_run run = run_operand(c.input, c.word, 0);
    EXPECT_EQ(run.text, c.text);
    EXPECT_EQ(run.kind, c.kind);
  }
}

// The cut depends on the word and on the operand together. "fsts" loses its "s" before "_x" but
// keeps it before "%st", and "movl" with no operand at all stays whole.
TEST(TranslateOperand, CutsTheSizeSuffixOnlyWhereItNamesASize) {
  const struct {
    const char* word;
    const char* input;
    const char* after;
  } cases[] = {
      {"movl", "%eax\n", "mov"},     {"movw", "(%eax)\n", "mov"},   {"movb", "$0\n", "mov"},
      {"pushl", "$4\n", "push"},     {"calll", "_f\n", "call"},     {"call", "_f\n", "call"},
      {"jmp", "*%eax\n", "jmp"},     {"jl", ".L5\n", "jl"},         {"jmpl", "*%eax\n", "jmp"},
      {"flds", "(%eax)\n", "fld"},   {"fldl", "(%eax)\n", "fld"},   {"fldt", "(%eax)\n", "fld"},
      {"fildl", "(%eax)\n", "fild"}, {"fildw", "(%eax)\n", "fildw"}, {"fild", "(%eax)\n", "fild"},
      {"fiaddw", "(%eax)\n", "fiaddw"}, {"fnstsw", "%ax\n", "fnstsw"}, {"fsts", "_x\n", "fst"},
      {"fsts", "%st\n", "fsts"},     {"faddp", "%st(1)\n", "faddp"}, {"movl", "\n", "movl"},
      {"testq", "%eax\n", "testq"},  {"MOVL", "%eax\n", "MOVL"},    {"", "%eax\n", ""},
      // The FPU's integer sizes as AT&T spells them.
      {"fildq", "(%eax)\n", "fild"}, {"fistpq", "(%eax)\n", "fistp"}, {"fisttpq", "(%eax)\n", "fisttp"},
      {"filds", "(%eax)\n", "fild"},
      // Condition letters are no size letters.
      {"setl", "%al\n", "setl"},     {"setb", "(%eax)\n", "setb"},  {"setnbe", "_x\n", "setnbe"},
      {"cmovl", "%eax\n", "cmovl"},  {"cmovnb", "%eax\n", "cmovnb"}, {"cmovb", "(%eax)\n", "cmovb"},
      {"cmovel", "_x\n", "cmove"},   {"cmovll", "%eax\n", "cmovl"}, {"cmovnbw", "%ax\n", "cmovnb"},
      {"cmovnl", "%eax\n", "cmovnl"},
      // Only a word of the size-letter rows has a size letter; the others keep every letter.
      {"pcmpgtb", "%xmm7\n", "pcmpgtb"}, {"pcmpeqw", "(%eax)\n", "pcmpeqw"}, {"punpcklbw", "%xmm1\n", "punpcklbw"},
      {"vpshufb", "%xmm2\n", "vpshufb"}, {"pmovmskb", "%xmm0\n", "pmovmskb"}, {"addsd", ".LC4\n", "addsd"},
      {"cvtsi2sdl", "(%eax)\n", "cvtsi2sd"}, {"cvtsi2ssl", "%eax\n", "cvtsi2ss"},
      {"cvttsd2sil", "4(%esp)\n", "cvttsd2si"}, {"boundl", "%eax\n", "bound"}, {"shldl", "%eax\n", "shld"},
      {"sub", "%eax\n", "sub"}, {"verw", "_x\n", "verw"}, {"lsll", "_x\n", "lsl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + c.input);
    // Only the word is compared, so a failure here concerns the cut and not the operand text.
    EXPECT_EQ(run_operand(c.input, c.word).word, c.after);
  }
}

// Two calls on one line share suffix_cut. The first turns "cmovll" into "cmovl", whose remaining
// "l" belongs to the condition; another cut would leave "cmov". The text is "ebx" because the
// second call replaced the first operand.
TEST(TranslateOperand, CutsAtMostOneLetterPerLine) {
  operand_run run = run_operand("%eax,%ebx\n", "cmovll", 0, 0, OPK_NONE, 2);
  EXPECT_EQ(run.word, "cmovl");
  EXPECT_EQ(run.text, "ebx");
}

TEST(TranslateOperand, ReadsOnlyUpToTheEndOfTheOperand) {
  operand_run first = run_operand("%eax,%ebx\n");
  EXPECT_EQ(first.text, "eax");
  EXPECT_EQ(first.result, -1);
  // The "," is consumed along with the operand, so the next call starts right at "%ebx".
  EXPECT_EQ(first.rest, "%ebx\n");

  // After the closing ")" the comment and its line end are skipped, so the next read begins on the
  // following line.
  operand_run reference = run_operand("4(%eax) # c\nnext\n");
  EXPECT_EQ(reference.text, "[4+eax]");
  EXPECT_EQ(reference.result, 0);
  EXPECT_EQ(reference.rest, "next\n");

  // Two calls read the whole line: the first stops after the "," behind "%st(1)", the second takes
  // "%st" and uses up the line end.
  operand_run second = run_operand("%st(1),%st\n", "faddp", 0, 2, OPK_NONE, 2);
  EXPECT_EQ(second.text, "st0");
  EXPECT_EQ(second.result, 0);
  EXPECT_EQ(second.rest, "");
}

// Pins the output for unusual spacing, empty parts and reserved names, so that a change in any of
// them shows up. In "(%eax,1)" the lone 1 is dropped and gives "[eax]", while "(%eax,1,4)" keeps
// the scale and gives "[eax*4]". Blanks before a memory reference vanish, but those after a
// register stay in the text, as in "eax ".
TEST(TranslateOperand, HandlesTheOddFormsAsTheyStand) {
  const struct {
    const char* input;
    const char* nasm;
    const char* tasm;
    operand_kind kind;
    int result;
    // Rows that leave this out expect the input to be used up completely.
    const char* rest = "";
  } cases[] = {
      {"$\n", "", nullptr, OPK_NUM, 0},
      {"-0x10(%ebp)\n", "[-0x10+ebp]", nullptr, OPK_MEM, 0},
      {"%gs:_x\n", "gs:_x", nullptr, OPK_REG, 0},
      {"(%eax,1)\n", "[eax]", nullptr, OPK_MEM, 0},
      {"(%eax,1,4)\n", "[eax*4]", nullptr, OPK_MEM, 0},
      {"(%eax,)\n", "[eax]", nullptr, OPK_MEM, 0},
      {"%eax # c\n", "eax # c", nullptr, OPK_REG, 0},
      {"%eax ,%ebx\n", "eax ", nullptr, OPK_REG, -1, "%ebx\n"},
      {" (%eax) ,%ebx\n", "[eax]", nullptr, OPK_MEM, -1, "%ebx\n"},
      {"( %eax , %ebx , 4 )\n", "[eax +ebx *4 ]", nullptr, OPK_MEM, 0},
      {"%st( 1 )\n", " st 1 ", " st( 1 )", OPK_FPU, 0},
      {"(%eax\nmovl %ebx,%ecx\n", "[eax+movl %ebx*ecx]", nullptr, OPK_MEM, 0},
      {"   \n", "", nullptr, OPK_NONE, 0},
      // A name that NASM reserves gets its "$" (NASM only).
      {"ret", "$ret", "ret", OPK_SYM, 0},
      // A one-name term is looked up whole, after its dots became "_"; a term
      // with more in it, name by name.
      {"bb0.reset", "$bb0_reset", "bb0_reset", OPK_SYM, 0},
      {"$cpu.read", "DWORD $cpu_read", "(offset cpu_read)", OPK_ADDR, 0},
      {"EAX-.L1", "$EAX-_L1", "EAX-_L1", OPK_SYM, 0},
      {"_x+EAX*4", "_x+$EAX*4", "_x+EAX*4", OPK_SYM, 0},
      {"fs$x", "fs$x", nullptr, OPK_SYM, 0},
  };
  for (const auto& c : cases) {
    for (int tasm = 0; tasm <= 1; ++tasm) {
      SCOPED_TRACE(std::string(c.input) + (tasm ? " (TASM)" : " (NASM)"));
      operand_run run = run_operand(c.input, "movl", tasm);
      EXPECT_EQ(run.text, tasm && c.tasm ? c.tasm : c.nasm);
      EXPECT_EQ(run.kind, c.kind);
      EXPECT_EQ(run.result, c.result);
      EXPECT_EQ(run.rest, c.rest);
    }
  }
  // A line of blanks has no operand that could confirm a size, so the "l" stays.
  EXPECT_EQ(run_operand("   \n").word, "movl");
}

// The traces mix the characters as they are read with notes in braces. In the first case the marks
// d, b, i and s follow the displacement -4, the base %ebp, the index %eax and the scale 4, so the
// string fixes the order in which the parts are translated.
TEST(TranslateOperand, WritesItsTracesInOrder) {
  EXPECT_EQ(run_operand("-4(%ebp,%eax,4),%ecx").messages,
            "-4({ fpu op or memory ref }{Ref! :d{imm?}{imm!}b{reg/st(0)}i{reg/st(0)}s{imm?}{imm!},{Next Operand}");
  // With a segment the S mark comes before d: %es is translated ahead of the displacement .LC0.
  EXPECT_EQ(run_operand("%es:.LC0(%edi)\n").messages,
            "%es:.LC0({ fpu op or memory ref }{Ref! :S{reg/st(0)}d{imm?}{Eh?}{X.}b{reg/st(0)}}");
  EXPECT_EQ(run_operand("$.LC0\n").messages, "$.LC0\n{1 s.}{arg! imm or offset?}{offset?}{X.}");
  // The term is examined twice: "{imm?}{Eh?}" stands once before the note about the "*" and once
  // after it.
  EXPECT_EQ(run_operand("*_f\n", "call").messages, "*_f\n{1 s.}{imm?}{Eh?}{'*' delimited absolute call/jump}{imm?}{Eh?}");
  EXPECT_EQ(run_operand("%st(1)\n", "faddp").messages, "%st({ fpu op or memory ref }{FPU!}\n");
  EXPECT_EQ(run_operand("(%eax,%ebx,)\n").messages,
            "({ fpu op or memory ref }{Ref! :b{reg/st(0)}i{reg/st(0)}sI've broken it!!!\n");
  EXPECT_EQ(run_operand("(%eax,%ebx,)\n").text, "[eax+ebx*]");
  // The traces need debug level 2, the default of run_operand; at level 1 nothing is written.
  EXPECT_EQ(run_operand("%eax\n", "movl", 0, 1).messages, "");
}

// A name of the given length: first, then letters.
std::string filler(char first, std::size_t length) {
  // Each further letter follows from the length so far: filler('s', 4) gives "sbcd". Only letters
  // are added, so no character is rewritten on the way to the output, and even a length of 0
  // returns the first character.
  std::string text(1, first);
  while (text.size() < length) text += static_cast<char>('a' + text.size() % 26);
  return text;
}

// A memory reference whose four terms are 79 characters each, all in the form
// that grows most ("$x" gives "(offset x)" in TASM), the first with a segment.
struct long_reference {
  // The operand as AT&T input.
  std::string att;
  // The text the translator must produce for att in the chosen dialect.
  std::string intel;
};

// Builds the input and the expected text side by side from the same names, without calling the
// translator, so the expectation is independent of the code under test.
long_reference longest_reference(int tasm) {
  auto immediate = [&](const std::string& name) {
    // The TASM form adds nine characters around the name and the NASM form six, while the input
    // spends just one on the "$". This is why such terms stretch the text the most.
    return tasm ? "(offset " + name + ")" : "DWORD " + name;
  };
  // "$segment:$displacement" is one token a character or two under the limit,
  // the others one under it: a token that reaches the limit ends the run.
  std::string segment = filler('s', (TOKEN_SIZE - 5) / 2);
  // The joined token also holds "$", ":" and "$". Two halves of at most TOKEN_SIZE - 5 characters
  // together, plus these three, reach TOKEN_SIZE - 2 at most.
  std::string displacement = filler('d', (TOKEN_SIZE - 5) / 2);
  // With its "$" the name has TOKEN_SIZE - 2 characters, the longest token that passes, since
  // TOKEN_SIZE - 1 is already fatal.
  std::string base = filler('b', TOKEN_SIZE - 3);
  std::string index = filler('i', TOKEN_SIZE - 3);
  std::string scale = filler('k', TOKEN_SIZE - 3);
  long_reference r;
  r.att = "$" + segment + ":$" + displacement + "($" + base + ",$" + index + ",$" + scale + ")";
  // The segment stands before the bracket and the other terms inside it, the same shape as
  // "es:[edi]".
  r.intel = immediate(segment) + ":[" + immediate(displacement) + "+" + immediate(base) + "+" + immediate(index) +
            "*" + immediate(scale) + "]";
  return r;
}

TEST(TranslateOperand, HoldsTheLongestOperandWithoutCuttingIt) {
  for (int tasm = 0; tasm <= 1; ++tasm) {
    SCOPED_TRACE(tasm ? "TASM" : "NASM");
    long_reference one = longest_reference(tasm);
    std::string input, expected;
    // The references follow each other with no separator, so they all belong to one operand, and
    // each takes two of the term slots.
    for (int i = 0; i < 5; ++i) {
      input += one.att;
      expected += one.intel;
    }
    operand_run run = run_operand(input + "\nnext\n", "movl", tasm, 0);
    EXPECT_EQ(run.fatal_status, 0);
    EXPECT_EQ(run.text, expected);
    EXPECT_EQ(run.kind, OPK_MEM);
    // Strictly less, because the terminating NUL needs a place in the buffer too.
    EXPECT_LT(run.text.size(), static_cast<std::size_t>(OPERAND_TEXT_SIZE));
    // Five references fill the ten slots; the line end after them stays in the input.
    EXPECT_EQ(run.console, "Too many arguments in line!\n");
    EXPECT_EQ(run.rest, "\nnext\n");
  }
}

// Four references take eight slots and the FPU register the ninth. The last reference needs two
// more where one is left, so the run must end with status 255 instead of writing on.
TEST(TranslateOperand, LongestTermsInEverySlotStayInsideTheText) {
  // Four full references, an FPU register with a long copy, and a reference
  // begun in the last slot: the fatal exit comes with every write inside the text.
  for (int tasm = 0; tasm <= 1; ++tasm) {
    SCOPED_TRACE(tasm ? "TASM" : "NASM");
    long_reference one = longest_reference(tasm);
    std::string input;
    for (int i = 0; i < 4; ++i) input += one.att;
    input += "%st(" + filler('r', 500) + ")";
    input += one.att + "\n";
    operand_run run = run_operand(input, "movl", tasm, 0);
    // The text can't be compared after a fatal exit. A write outside the buffer would show through
    // the address sanitizer instead.
    EXPECT_EQ(run.fatal_status, 255);
  }
}

TEST(TranslateOperand, CountsTheTenTermSlots) {
  std::string registers;
  // Gives "%st(1)%st(2)" and so on up to "%st(10)", one slot for each register.
  for (int n = 1; n <= 10; ++n) registers += "%st(" + std::to_string(n) + ")";

  operand_run ten = run_operand(registers + "\n", "fld", 0, 0);
  EXPECT_EQ(ten.text, " st1 st2 st3 st4 st5 st6 st7 st8 st9 st10");
  EXPECT_EQ(ten.kind, OPK_FPU);
  // The message comes as soon as the tenth slot is filled, even though all ten terms were
  // translated and nothing but the line end follows.
  EXPECT_EQ(ten.console, "Too many arguments in line!\n");
  EXPECT_EQ(ten.rest, "\n");
  EXPECT_EQ(ten.result, 0);

  std::string eight = registers.substr(0, registers.find("%st(9)"));
  // Eight registers and the two slots of a memory reference make exactly ten: the message appears,
  // but the exit isn't fatal.
  operand_run full = run_operand(eight + "4(%eax)\n", "fld", 0, 0);
  EXPECT_EQ(full.text, " st1 st2 st3 st4 st5 st6 st7 st8[4+eax]");
  EXPECT_EQ(full.kind, OPK_MEM);
  EXPECT_EQ(full.console, "Too many arguments in line!\n");
  EXPECT_EQ(full.fatal_status, 0);

  std::string nine = registers.substr(0, registers.find("%st(10)"));
  // One register more and the reference would need an eleventh slot, which is fatal.
  operand_run over = run_operand(nine + "4(%eax)\n", "fld", 0, 0);
  EXPECT_EQ(over.fatal_status, 255);
  EXPECT_EQ(over.fatal_message, "FATAL: ran out of symbol space while trying to do something!");
  // The fatal exit comes before the message about too many arguments would be written.
  EXPECT_EQ(over.console, "");

  // A "," that ends the tenth slot: the message, and the result follows the ",".
  operand_run comma = run_operand(nine + "%eax,%ebx\n", "fld", 0, 0);
  EXPECT_EQ(comma.text, " st1 st2 st3 st4 st5 st6 st7 st8 st9");
  EXPECT_EQ(comma.console, "Too many arguments in line!\n");
  EXPECT_EQ(comma.result, -1);
  EXPECT_EQ(comma.rest, "%ebx\n");
}

TEST(TranslateOperand, BoundsTheCopyAfterAnFpuRegister) {
  // The copy keeps what fits and reads on to the ")".
  operand_run longer = run_operand("%st(" + std::string(3000, '7') + "),%eax\n", "fld", 0, 0);
  // -1 proves that the call read past all 3000 digits to the ")" and then found the ",".
  EXPECT_EQ(longer.result, -1);
  EXPECT_EQ(longer.rest, "%eax\n");
  // Only the start is compared, because how many digits are kept depends on the room in the
  // buffer.
  EXPECT_EQ(longer.text.substr(0, 4), " st7");
  EXPECT_LT(longer.text.size(), static_cast<std::size_t>(OPERAND_TEXT_SIZE));

  // The end of input stops it too, with the result 0.
  for (int tasm = 0; tasm <= 1; ++tasm) {
    operand_run open = run_operand("%st(1", "fld", tasm, 0);
    EXPECT_EQ(open.result, 0);
    EXPECT_EQ(open.kind, OPK_FPU);
    EXPECT_EQ(open.rest, "");
    // With no ")" in the input none is added. TASM keeps the "(" as it was read, NASM leaves it
    // out.
    EXPECT_EQ(open.text, tasm ? " st(1" : " st1");
  }
}

TEST(TranslateOperand, ATermThatReachesTheLimitEndsTheRun) {
  // Both lengths are fatal, which makes TOKEN_SIZE - 2 the longest term; longest_reference relies
  // on this bound.
  for (std::size_t length : {std::size_t{TOKEN_SIZE}, std::size_t{TOKEN_SIZE - 1}}) {
    SCOPED_TRACE(length);
    // The kind is already OPK_ADDR before the call, and the overlong term must still end the run.
    operand_run run = run_operand(std::string(length, 'a') + "\n", "movl", 0, 0, OPK_ADDR);
    EXPECT_EQ(run.console, "symbol too long\n");
    EXPECT_EQ(run.fatal_status, 255);
  }
}

// Calls translate_term directly, below the operand level. "%st" is a plain OPK_REG here, while
// translate_operand reports OPK_FPU for it. Leading stars are dropped, both of them in "**_x", and
// "1.5" counts as a symbol whose dot becomes "_".
TEST(TranslateTerm, AppendsToTheText) {
  const struct {
    const char* term;
    const char* nasm;
    const char* tasm;
    operand_kind kind;
  } cases[] = {
      {"", "", "", OPK_NONE},          {"%eax", "eax", "eax", OPK_REG},
      {"%st", "st0", "st", OPK_REG},   {"$0x10", "010h", "010h", OPK_NUM},
      {"$a.b", "DWORD a_b", "(offset a_b)", OPK_ADDR}, {"-4", "-4", "-4", OPK_NUM},
      {"1.5", "1_5", "1_5", OPK_SYM},  {"**_x", "_x", "_x", OPK_SYM},
      {"*$_x", "DWORD _x", "(offset _x)", OPK_ADDR},
  };
  for (const auto& c : cases) {
    for (int tasm = 0; tasm <= 1; ++tasm) {
      SCOPED_TRACE(std::string(c.term) + (tasm ? " (TASM)" : " (NASM)"));
      captured_streams streams(tasm, 0);
      // The text already holds "x+", which must survive: the term goes behind what is there, as it
      // has to when a reference is put together from several terms.
      char text[OPERAND_TEXT_SIZE] = "x+";
      char term[80];
      std::snprintf(term, sizeof term, "%s", c.term);
      // The kind is the return value here, not an output argument as in translate_operand.
      EXPECT_EQ(translate_term(text, term), c.kind);
      EXPECT_EQ(std::string(text), std::string("x+") + (tasm ? c.tasm : c.nasm));
    }
  }
}

}  // namespace
}  // namespace quorvex
