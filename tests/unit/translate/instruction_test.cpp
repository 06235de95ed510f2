// Instruction lines: renames, operand order, size keywords and the bare-symbol
// rule in both dialects, with the traces and the fatal fourth operand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/capture.hpp"

namespace quorvex {
namespace {

using testing::convert_one_line;
using testing::convert_text;

// The traces that tell a missing table row or a bracketed bare symbol; a line
// must write exactly the ones its case names.
const char* const MARKED_TRACES[] = {
    "{op based check... bad juju}",
    "I've got my head stuck in the cupboard again!!!",
    "Shut up, Mr. Gumby!!!",
    "*CRACK* *CRASH* *Open the door* and come in!!!",
};

// One AT&T line and what it must become in each dialect. The rows are filled by position, so a new
// or moved field shifts the values of every table below. The expected texts carry their own line
// end and tabs, because the whole output is compared.
struct instruction_case {
  const char* input;  // one line; a line end is added
  const char* nasm;
  const char* tasm;  // nullptr: same as NASM
  // In the order the traces are written, repeats included, because the lists are compared element
  // by element: setg _foo must give CUPBOARD before JUJU.
  std::vector<std::string> nasm_traces;
  // Unlike tasm, this has no fallback to the NASM list: an empty list demands that TASM writes no
  // marked trace, so push $5 has to name CUPBOARD twice.
  std::vector<std::string> tasm_traces;
};

// The marked traces in the order they were written.
std::vector<std::string> marked_traces(const std::string& messages) {
  // The offset comes first in the pair so that sorting restores the written order. The search goes
  // trace by trace, so for setg _foo it finds JUJU before CUPBOARD, although CUPBOARD stands
  // earlier in the messages.
  std::vector<std::pair<std::size_t, std::string>> found;
  for (const char* trace : MARKED_TRACES) {
    // Restarting one character past the last hit finds a trace that was written more than once;
    // each hit becomes an entry of its own, so an unexpected repeat fails the row.
    for (std::size_t at = messages.find(trace); at != std::string::npos; at = messages.find(trace, at + 1)) {
      found.emplace_back(at, trace);
    }
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> traces;
  for (const auto& [at, trace] : found) traces.push_back(trace);
  return traces;
}

// Runs every row twice, once for each dialect. The checks are EXPECT and not ASSERT, so one bad
// row does not hide the rows after it.
void expect_lines(const std::vector<instruction_case>& cases) {
  for (const instruction_case& c : cases) {
    for (int tasm = 0; tasm <= 1; ++tasm) {
      // A failure is reported at the lines of this helper, which all rows share; the scoped text
      // is what names the input and the dialect.
      SCOPED_TRACE(std::string(c.input) + (tasm ? " (TASM)" : " (NASM)"));
      // The 2 asks for the traces: in WritesTheLineEndTraces ret gives its echo and ;EOL with 2,
      // but an empty text with 1. With 1 here, the rows that expect traces could not be checked.
      auto line = convert_one_line(std::string(c.input) + "\n", tasm, 2);
      // The condition groups as (tasm && c.tasm), so the NASM run takes c.nasm even in a row that
      // has a TASM text, and the TASM run falls back to it on nullptr.
      EXPECT_EQ(line.output, tasm && c.tasm ? c.tasm : c.nasm);
      // The messages also hold the echoed line and other notes in braces, such as {1 s.};
      // filtering them keeps the rows independent of everything but the marked traces.
      EXPECT_EQ(marked_traces(line.messages), tasm ? c.tasm_traces : c.nasm_traces);
      // A line that stops the run therefore cannot be a row here; such lines have tests of their
      // own that go through convert_text.
      EXPECT_EQ(line.fatal_status, 0);
      // Checked apart from the status, because a line can be complained about on the console while
      // the status stays 0, as the line with ten registers at the end of
      // WritesNothingOfALineThatRunsOutOfTermSlots does.
      EXPECT_EQ(line.console, "");
    }
  }
}

// These three repeat entries of MARKED_TRACES and must match them character for character; change
// both together. The fourth entry has no constant because no row expects it, so it fails any row
// in which it turns up.
const std::string JUJU = "{op based check... bad juju}";
const std::string CUPBOARD = "I've got my head stuck in the cupboard again!!!";
const std::string GUMBY = "Shut up, Mr. Gumby!!!";

// The common shapes, one after another. In movl _foo,%eax the l becomes DWORD, the operands change
// places and the bare symbol is bracketed for NASM, with the JUJU trace; TASM keeps the name bare
// and stays silent. A $ makes the symbol an address instead: DWORD _foo for NASM, (offset _foo)
// for TASM.
TEST(TranslateInstruction, WritesWholeLinesInBothDialects) {
  expect_lines({
      {"movl %eax,%ebx", "mov \tebx,\teax\n", nullptr, {}, {}},
      {"movl %eax,4(%ebx)", "mov \tDWORD [4+ebx],\teax\n", "mov \tDWORD PTR [4+ebx],\teax\n", {}, {}},
      {"movl _foo,%eax", "mov \teax,\tDWORD [_foo]\n", "mov \teax,\tDWORD PTR _foo\n", {JUJU}, {}},
      {"movl $_foo,%eax", "mov \teax,\tDWORD _foo\n", "mov \teax,\t(offset _foo)\n", {}, {}},
      {"movb $5,_foo", "mov \tBYTE [_foo],\t5\n", "mov \tBYTE PTR _foo,\t5\n", {JUJU}, {}},
      {"movzbl 4(%ebx),%eax", "movzx \teax,\tBYTE [4+ebx]\n", "movzx \teax,\tBYTE PTR [4+ebx]\n", {}, {}},
      {"movswl _foo,%eax", "movsx \teax,\tWORD [_foo]\n", "movsx \teax,\tWORD PTR _foo\n", {JUJU}, {}},
      {"movsbw %al,%ax", "movsx \tax,\tal\n", nullptr, {}, {}},
      {"leal 4(%ebx,%ecx,2),%eax", "lea \teax,\t[4+ebx+ecx*2]\n", "lea \teax,\tDWORD PTR [4+ebx+ecx*2]\n", {}, {}},
      {"leal _foo,%eax", "lea \teax,\t[_foo]\n", "lea \teax,\tDWORD PTR _foo\n", {}, {}},
      {"addb $4,(%eax)", "add \tBYTE [eax],\t4\n", "add \tBYTE PTR [eax],\t4\n", {}, {}},
      {"incl _foo", "inc \tDWORD [_foo]\n", "inc \tDWORD PTR _foo\n", {JUJU}, {}},
      {"cmpl $0,_foo", "cmp \tDWORD [_foo],\t0\n", "cmp \tDWORD PTR _foo,\t0\n", {JUJU}, {}},
      {"pushl $5", "push \tDWORD 5\n", "push \tDWORD PTR 5\n", {}, {}},
      {"pushw $5", "push \tWORD 5\n", "push \tWORD PTR 5\n", {}, {}},
      {"push $5", "push \t5\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"pushl $_foo", "push \tDWORD _foo\n", "push \t(offset _foo)\n", {}, {}},
      {"popl %ebp", "pop \tebp\n", nullptr, {}, {}},
      {"call _foo", "call \t_foo\n", nullptr, {}, {}},
      {"call *%eax", "call \teax\n", nullptr, {}, {}},
      {"call *4(%eax)", "call \tDWORD [4+eax]\n", "call \tDWORD PTR [4+eax]\n", {}, {}},
      {"jmp *_tbl(,%eax,4)", "jmp \tDWORD [_tbl+eax*4]\n", "jmp \tDWORD PTR [_tbl+eax*4]\n", {}, {}},
      {"jne .L3", "jne \t_L3\n", nullptr, {}, {}},
      {"ret $4", "ret \t4\n", nullptr, {}, {}},
      {"imull $3,%eax,%ebx", "imul \tebx,\teax,\t3\n", nullptr, {}, {}},
      {"fldl 8(%ebp)", "fld \tQWORD [8+ebp]\n", "fld \tQWORD PTR [8+ebp]\n", {}, {}},
      {"flds _foo", "fld \tDWORD [_foo]\n", "fld \tDWORD PTR _foo\n", {JUJU}, {}},
      {"fstpt _foo", "fstp \tTWORD [_foo]\n", "fstp \tTBYTE PTR _foo\n", {JUJU}, {}},
      {"fildl 8(%ebp)", "fild \tDWORD [8+ebp]\n", "fild \tDWORD PTR [8+ebp]\n", {}, {}},
      {"faddp %st,%st(1)", "faddp \t st1,\tst0\n", "faddp \t st(1),\tst\n", {}, {}},
      {"fnstcw 4(%esp)", "fnstcw \t[4+esp]\n", nullptr, {GUMBY}, {GUMBY}},
      {"fnstcw _foo", "fnstcw \t[_foo]\n", "fnstcw \t_foo\n", {GUMBY, JUJU}, {GUMBY}},
      {"lcall $7,$0", "call far  \t0,\t7\n", nullptr, {}, {}},
      {"ljmp *4(%eax)", "jmp far  \tDWORD [4+eax]\n", "jmp far  \tDWORD PTR [4+eax]\n", {}, {}},
      {"cltd", "cdq\n", nullptr, {}, {}},
      {"movsl %eax", "movsd \teax\n", nullptr, {}, {}},
      {"# comment here", "# \tcomment here\n", nullptr, {CUPBOARD}, {CUPBOARD}},
  });
}

// In AT&T syntax a bare symbol means the memory at it, except as the target of a direct branch.
// NASM reads an unbracketed name as the address itself, so a lost bracket would often still
// assemble and use the wrong value. The bare rows at the end guard the other side: brackets around
// the target of call would turn it into a call through memory.
TEST(TranslateInstruction, BracketsBareSymbolsForEveryWordThatAddressesMemory) {
  expect_lines({
      {"addl _foo,%eax", "add \teax,\tDWORD [_foo]\n", "add \teax,\tDWORD PTR _foo\n", {JUJU}, {}},
      {"pushl _foo", "push \tDWORD [_foo]\n", "push \tDWORD PTR _foo\n", {JUJU}, {}},
      {"testb $1,_foo", "test \tBYTE [_foo],\t1\n", "test \tBYTE PTR _foo,\t1\n", {JUJU}, {}},
      {"setg _foo", "setg \t[_foo]\n", "setg \t_foo\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"xorl %eax,_foo", "xor \tDWORD [_foo],\teax\n", "xor \tDWORD PTR _foo,\teax\n", {JUJU}, {}},
      {"imull _foo,%eax", "imul \teax,\tDWORD [_foo]\n", "imul \teax,\tDWORD PTR _foo\n", {JUJU}, {}},
      {"xchgl %eax,_foo", "xchg \tDWORD [_foo],\teax\n", "xchg \tDWORD PTR _foo,\teax\n", {JUJU}, {}},
      {"btl $3,_foo", "bt \tDWORD [_foo],\t3\n", "bt \tDWORD PTR _foo,\t3\n", {JUJU}, {}},
      {"lgdt _gdt", "lgdt \t[_gdt]\n", "lgdt \t_gdt\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"cmovel _foo,%eax", "cmove \teax,\tDWORD [_foo]\n", "cmove \teax,\tDWORD PTR _foo\n", {JUJU}, {}},
      // Every word but a direct branch: no word needs a row of its own.
      {"hlt _foo", "hlt \t[_foo]\n", "hlt \t_foo\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"addsd .LC4,%xmm2", "addsd \txmm2,\t[_LC4]\n", "addsd \txmm2,\t_LC4\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"vmovdqa .LC3,%xmm1", "vmovdqa \txmm1,\t[_LC3]\n", "vmovdqa \txmm1,\t_LC3\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"ucomisd _x+8,%xmm0", "ucomisd \txmm0,\t[_x+8]\n", "ucomisd \txmm0,\t_x+8\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"cvtss2sd _f,%xmm1", "cvtss2sd \txmm1,\t[_f]\n", "cvtss2sd \txmm1,\t_f\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"pand .LC6,%xmm5", "pand \txmm5,\t[_LC6]\n", "pand \txmm5,\t_LC6\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"vmovq _q,%xmm0", "vmovq \txmm0,\t[_q]\n", "vmovq \txmm0,\t_q\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"vmovsd %xmm0,_d", "vmovsd \t[_d],\txmm0\n", "vmovsd \t_d,\txmm0\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"movd _x,%xmm0", "movd \txmm0,\t[_x]\n", "movd \txmm0,\t_x\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      // Branch targets, loops and prefix lines stay bare.
      {"call _foo", "call \t_foo\n", nullptr, {}, {}},
      {"loop .L2", "loop \t_L2\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"lock incl _foo", "lock \tincl _foo\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"jecxz .L4", "jecxz \t_L4\n", nullptr, {}, {}},
      {"loopne .L2", "loopne \t_L2\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"frob _foo", "frob \t[_foo]\n", "frob \t_foo\n", {GUMBY, JUJU}, {GUMBY}},
  });
}

// The star marks an indirect branch: the operand holds the address to go to, so the symbol is
// bracketed where plain call _foo leaves it bare. These brackets come without the JUJU trace. The
// far call gets no size word, hence CUPBOARD in both dialects.
TEST(TranslateInstruction, BranchesThroughASymbolGoThroughMemory) {
  expect_lines({
      {"call *_foo", "call \tDWORD [_foo]\n", "call \tDWORD PTR _foo\n", {}, {}},
      {"jmp *_tbl", "jmp \tDWORD [_tbl]\n", "jmp \tDWORD PTR _tbl\n", {}, {}},
      {"lcall *_foo", "call far  \t[_foo]\n", "call far  \t_foo\n", {CUPBOARD}, {CUPBOARD}},
      {"jmp *0x10", "jmp \tDWORD [010h]\n", "jmp \tDWORD PTR ds:[010h]\n", {}, {}},
  });
}

// Without a $ a number is an address: movl 0,%eax loads from address 0, while movl $0,%eax loads
// the constant. TASM gets the ds: prefix because it can take a bracketed number alone for a
// constant. A direct call keeps its number bare, as it does a symbol. Hex changes form as well,
// 0x10 becoming 010h.
TEST(TranslateInstruction, ReadsABareNumberAsAnAbsoluteAddress) {
  expect_lines({
      {"movl 0,%eax", "mov \teax,\tDWORD [0]\n", "mov \teax,\tDWORD PTR ds:[0]\n", {}, {}},
      {"movl %eax,4", "mov \tDWORD [4],\teax\n", "mov \tDWORD PTR ds:[4],\teax\n", {}, {}},
      {"incb 0x10", "inc \tBYTE [010h]\n", "inc \tBYTE PTR ds:[010h]\n", {}, {}},
      {"call 0x10", "call \t010h\n", nullptr, {}, {}},
      {"movl $0,%eax", "mov \teax,\t0\n", nullptr, {}, {}},
  });
}

// AT&T assemblers swap the plain and the reversed subtraction and division when the destination is
// %st(i), so the name has to be swapped back: fsubp %st,%st(1) becomes fsubrp. The forms without
// operands pop into st(1) and swap too. Memory forms work on the stack top and keep their name,
// and faddp has no reversed partner. The space before st1 belongs to the expected text: %st(n)
// gets it, plain %st does not.
TEST(TranslateInstruction, WritesTheIntelNamesOfTheReversedFpuOperations) {
  expect_lines({
      {"fsubp %st,%st(1)", "fsubrp \t st1,\tst0\n", "fsubrp \t st(1),\tst\n", {}, {}},
      {"fsubrp %st,%st(3)", "fsubp \t st3,\tst0\n", "fsubp \t st(3),\tst\n", {}, {}},
      {"fdivp %st,%st(1)", "fdivrp \t st1,\tst0\n", "fdivrp \t st(1),\tst\n", {}, {}},
      {"fdivrp %st,%st(7)", "fdivp \t st7,\tst0\n", "fdivp \t st(7),\tst\n", {}, {}},
      {"fsubp", "fsubrp\n", nullptr, {}, {}},
      {"fdivrp", "fdivp\n", nullptr, {}, {}},
      {"fsub %st,%st(1)", "fsubr \t st1,\tst0\n", "fsubr \t st(1),\tst\n", {}, {}},
      {"fsubr %st,%st(2)", "fsub \t st2,\tst0\n", "fsub \t st(2),\tst\n", {}, {}},
      {"fdiv %st,%st(1)", "fdivr \t st1,\tst0\n", "fdivr \t st(1),\tst\n", {}, {}},
      {"fdivr %st(0),%st(1)", "fdiv \t st1,\t st0\n", "fdiv \t st(1),\t st(0)\n", {}, {}},
      // The destination is %st: AT&T and Intel agree.
      {"fsub %st(1),%st", "fsub \tst0,\t st1\n", "fsub \tst,\t st(1)\n", {}, {}},
      {"fdivr %st(2),%st(0)", "fdivr \t st0,\t st2\n", "fdivr \t st(0),\t st(2)\n", {}, {}},
      {"fsubl 8(%ebp)", "fsub \tQWORD [8+ebp]\n", "fsub \tQWORD PTR [8+ebp]\n", {}, {}},
      {"fdivs _x", "fdiv \tDWORD [_x]\n", "fdiv \tDWORD PTR _x\n", {JUJU}, {}},
      {"faddp %st,%st(2)", "faddp \t st2,\tst0\n", "faddp \t st(2),\tst\n", {}, {}},
  });
}

// Both syntaxes put the frame size first and the nesting level second. The usual reversal would
// turn enter $8,$0 into a frame of 0 bytes at nesting level 8, which still assembles.
TEST(TranslateInstruction, KeepsTheOperandOrderOfEnter) {
  expect_lines({
      {"enter $8,$0", "enter \t8,\t0\n", nullptr, {}, {}},
      {"enter $0x10,$1", "enter \t010h,\t1\n", nullptr, {}, {}},
  });
}

// The last letter may belong to the condition: the l of setl means less and the b of cmovb means
// below. Only a letter after a complete condition is a size, so cmovll is cmovl with DWORD and
// cmovnew is cmovne with WORD, while cmovnb loses nothing.
TEST(TranslateInstruction, TellsConditionLettersFromSizeLetters) {
  expect_lines({
      {"setl %al", "setl \tal\n", nullptr, {}, {}},
      {"setb (%eax)", "setb \t[eax]\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"cmovb 40(%esp),%edx", "cmovb \tedx,\t[40+esp]\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"cmovl %ecx,%eax", "cmovl \teax,\tecx\n", nullptr, {}, {}},
      {"cmovnb %ecx,%eax", "cmovnb \teax,\tecx\n", nullptr, {}, {}},
      {"cmovll 4(%esp),%eax", "cmovl \teax,\tDWORD [4+esp]\n", "cmovl \teax,\tDWORD PTR [4+esp]\n", {}, {}},
      {"cmovnew (%ecx),%ax", "cmovne \tax,\tWORD [ecx]\n", "cmovne \tax,\tWORD PTR [ecx]\n", {}, {}},
  });
}

// The number of operands decides what is added. A plain shift with one operand gets the count 1,
// so sarw _x ends in ,1, and one with two already has its count. A double shift needs three in
// Intel syntax, so two operands get cl at the end: shldl %eax,%edx becomes edx, eax, cl. With
// three nothing is added.
TEST(TranslateInstruction, ShiftsByOneWhenTheCountIsLeftOut) {
  expect_lines({
      {"shrl %eax", "shr \teax,\t1\n", nullptr, {}, {}},
      {"sall (%esp)", "sal \tDWORD [esp],\t1\n", "sal \tDWORD PTR [esp],\t1\n", {}, {}},
      {"sarw _x", "sar \tWORD [_x],\t1\n", "sar \tWORD PTR _x,\t1\n", {JUJU}, {}},
      {"rolb %al", "rol \tal,\t1\n", nullptr, {}, {}},
      {"rcrl %edx", "rcr \tedx,\t1\n", nullptr, {}, {}},
      {"shll %cl,%eax", "shl \teax,\tcl\n", nullptr, {}, {}},
      {"shrl $3,%eax", "shr \teax,\t3\n", nullptr, {}, {}},
      {"shldl %cl,%eax,%edx", "shld \tedx,\teax,\tcl\n", nullptr, {}, {}},
      // With two operands the count is %cl, which Intel syntax names.
      {"shldl %eax,%edx", "shld \tedx,\teax,\tcl\n", nullptr, {}, {}},
      {"shrdl %edx,%eax", "shrd \teax,\tedx,\tcl\n", nullptr, {}, {}},
      {"shldw %ax,%dx", "shld \tdx,\tax,\tcl\n", nullptr, {}, {}},
      {"shrdl %eax,_foo", "shrd \tDWORD [_foo],\teax,\tcl\n", "shrd \tDWORD PTR _foo,\teax,\tcl\n", {JUJU}, {}},
      {"shrd %eax,4(%esp)", "shrd \t[4+esp],\teax,\tcl\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"shldl $4,%eax,%edx", "shld \tedx,\teax,\t4\n", nullptr, {}, {}},
  });
}

// The same letter means another size for integers than for floating point: s is WORD in filds but
// DWORD in flds, and l is DWORD in fildl but QWORD in fldl. A mix-up would still assemble and read
// the wrong number of bytes. For 64 bits both q and ll are accepted.
TEST(TranslateInstruction, SpellsTheFpuIntegerSizes) {
  expect_lines({
      {"filds 8(%ebp)", "fild \tWORD [8+ebp]\n", "fild \tWORD PTR [8+ebp]\n", {}, {}},
      {"fistps _foo", "fistp \tWORD [_foo]\n", "fistp \tWORD PTR _foo\n", {JUJU}, {}},
      {"fildq 8(%esp)", "fild \tQWORD [8+esp]\n", "fild \tQWORD PTR [8+esp]\n", {}, {}},
      {"fistpq (%eax)", "fistp \tQWORD [eax]\n", "fistp \tQWORD PTR [eax]\n", {}, {}},
      {"fisttpq 4(%esp)", "fisttp \tQWORD [4+esp]\n", "fisttp \tQWORD PTR [4+esp]\n", {}, {}},
      {"fildll 8(%esp)", "fild \tQWORD [8+esp]\n", "fild \tQWORD PTR [8+esp]\n", {}, {}},
      {"fistpll (%eax)", "fistp \tQWORD [eax]\n", "fistp \tQWORD PTR [eax]\n", {}, {}},
      {"fisttpll (%eax)", "fisttp \tQWORD [eax]\n", "fisttp \tQWORD PTR [eax]\n", {}, {}},
      {"fiadds (%eax)", "fiadd \tWORD [eax]\n", "fiadd \tWORD PTR [eax]\n", {}, {}},
      // GNU as has no "w" for these: the word is no AT&T spelling and keeps its letter.
      {"fiaddw (%eax)", "fiaddw \t[eax]\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"fistl _foo", "fist \tDWORD [_foo]\n", "fist \tDWORD PTR _foo\n", {JUJU}, {}},
  });
}

// AT&T ends the doubleword forms in l, Intel in d. After a repeat prefix the string instruction
// stands where operands normally do, so it must be renamed there as well: rep movsl gives rep
// movsd. The lock row shows that this is tied to the repeat prefixes, since movsl stays as it is
// behind lock.
TEST(TranslateInstruction, RenamesTheStringInstructions) {
  expect_lines({
      {"rep movsl", "rep \tmovsd\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"rep stosl", "rep \tstosd\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"repe cmpsl", "repe \tcmpsd\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"repnz scasl", "repnz \tscasd\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"rep insl", "rep \tinsd\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"repz outsl", "repz \toutsd\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"rep stosb", "rep \tstosb\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"stosl", "stosd\n", nullptr, {}, {}},
      {"lodsl", "lodsd\n", nullptr, {}, {}},
      {"lock movsl", "lock \tmovsl\n", nullptr, {CUPBOARD}, {CUPBOARD}},
  });
}

// Cutting the last letter by its look alone would ruin these names: sub would become su, and
// pcmpgtb would lose its element size. subb does lose its b, because sub is a mnemonic that takes
// size letters. In the same way lsll is cut to lsl, while lsl, which also ends in l, is left
// whole.
TEST(TranslateInstruction, KeepsNamesWhoseLastLetterIsNoSize) {
  expect_lines({
      // Only the mnemonics that AT&T writes with a size letter lose one.
      {"pcmpgtb %xmm7,%xmm1", "pcmpgtb \txmm1,\txmm7\n", nullptr, {}, {}},
      {"pcmpeqb (%eax),%xmm0", "pcmpeqb \txmm0,\t[eax]\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"pcmpgtw _v,%xmm2", "pcmpgtw \txmm2,\t[_v]\n", "pcmpgtw \txmm2,\t_v\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"punpcklbw %xmm1,%xmm0", "punpcklbw \txmm0,\txmm1\n", nullptr, {}, {}},
      {"punpckhwd %xmm2,%xmm3", "punpckhwd \txmm3,\txmm2\n", nullptr, {}, {}},
      {"vpshufb %xmm1,%xmm2,%xmm3", "vpshufb \txmm3,\txmm2,\txmm1\n", nullptr, {}, {}},
      {"pmovmskb %xmm0,%eax", "pmovmskb \teax,\txmm0\n", nullptr, {}, {}},
      {"setb _x", "setb \t[_x]\n", "setb \t_x\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      // The conversions from an integer keep the size of their source ...
      {"cvtsi2sdl (%eax),%xmm0", "cvtsi2sd \txmm0,\tDWORD [eax]\n", "cvtsi2sd \txmm0,\tDWORD PTR [eax]\n", {}, {}},
      {"cvtsi2ssl 4(%esp),%xmm1", "cvtsi2ss \txmm1,\tDWORD [4+esp]\n", "cvtsi2ss \txmm1,\tDWORD PTR [4+esp]\n",
       {}, {}},
      {"cvtsi2sdl %eax,%xmm0", "cvtsi2sd \txmm0,\teax\n", nullptr, {}, {}},
      // ... those to an integer name the register by their letter.
      {"cvttsd2sil 4(%esp),%eax", "cvttsd2si \teax,\t[4+esp]\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"cvtsd2sil _d,%edx", "cvtsd2si \tedx,\t[_d]\n", "cvtsd2si \tedx,\t_d\n", {JUJU}, {}},
      {"vcvttss2sil (%eax),%ecx", "vcvttss2si \tecx,\t[eax]\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"sub %eax,%ebx", "sub \tebx,\teax\n", nullptr, {}, {}},
      {"subb %al,_x", "sub \tBYTE [_x],\tal\n", "sub \tBYTE PTR _x,\tal\n", {JUJU}, {}},
      {"sbb _x,%eax", "sbb \teax,\t[_x]\n", "sbb \teax,\t_x\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"imul %ecx,%eax", "imul \teax,\tecx\n", nullptr, {}, {}},
      {"shl %eax", "shl \teax,\t1\n", nullptr, {}, {}},
      {"verw _foo", "verw \t[_foo]\n", "verw \t_foo\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"smsw _foo", "smsw \t[_foo]\n", "smsw \t_foo\n", {CUPBOARD, JUJU}, {CUPBOARD}},
      {"lmsw (%eax)", "lmsw \t[eax]\n", nullptr, {CUPBOARD}, {CUPBOARD}},
      {"fst (%eax)", "fst \t[eax]\n", nullptr, {GUMBY}, {GUMBY}},
      {"fsts (%eax)", "fst \tDWORD [eax]\n", "fst \tDWORD PTR [eax]\n", {}, {}},
      // The size letter of these names the register; NASM wants the memory unsized.
      {"larl _foo,%eax", "lar \teax,\t[_foo]\n", "lar \teax,\t_foo\n", {JUJU}, {}},
      {"lsll 4(%esp),%eax", "lsl \teax,\t[4+esp]\n", nullptr, {}, {}},
      {"lsl (%eax),%eax", "lsl \teax,\t[eax]\n", nullptr, {}, {}},
      // bound keeps the AT&T order.
      {"boundl %eax,_foo", "bound \teax,\t[_foo]\n", "bound \teax,\t_foo\n", {JUJU}, {}},
      {"bound %eax,(%ebx)", "bound \teax,\t[ebx]\n", nullptr, {}, {}},
  });
}

// Lines with missing, empty or odd parts. A space after a lone mnemonic survives into the output,
// a doubled comma counts as one, and an empty first operand leaves a trailing comma. Mnemonics are
// matched by case, so MOVL keeps its L although its operands are still reversed. lcall and movzbl
// without operands keep their AT&T names.
TEST(TranslateInstruction, HandlesTheEdgesOfTheLine) {
  expect_lines({
      {"ret", "ret\n", nullptr, {}, {}},
      {"ret ", "ret \n", nullptr, {}, {}},
      {"movsb ", "movsb \n", nullptr, {}, {}},
      {"cbtw ", "cbw \n", nullptr, {}, {}},
      {"MOVL %EAX,%EBX", "MOVL \tEBX,\tEAX\n", nullptr, {}, {}},
      {"movl %eax,,%ebx", "mov \tebx,\teax\n", nullptr, {}, {}},
      {"movl ,%eax", "mov \teax,\n", nullptr, {}, {}},
      {"movl %eax,%ebx,%ecx", "mov \tecx,\tebx,\teax\n", nullptr, {}, {}},
      {"lcall", "lcall\n", nullptr, {}, {}},
      {"movzbl", "movzbl\n", nullptr, {}, {}},
      {"cwtl", "cwde\n", nullptr, {}, {}},
      {"cwtd", "cwd\n", nullptr, {}, {}},
      {"cbtw", "cbw\n", nullptr, {}, {}},
  });
}

// The length 18 is needed because the text holds a NUL: without it the string would end after the
// ten characters of fsub %st(1. It counts the NUL and the final line end, so it has to follow any
// change to the text.
TEST(TranslateInstruction, EndsAnFpuOperandAtANulCopiedFromTheInput) {
  // What follows the NUL, TASM's ")" included, is out of the text's reach.
  const std::string input("fsub %st(1\0x),%st\n", 18);
  EXPECT_EQ(convert_one_line(input, 0).output, "fsub \tst0,\t st1\n");
  EXPECT_EQ(convert_one_line(input, 1).output, "fsub \tst,\t st(1\n");
}

// At level 2 the line is echoed first and the notes follow. A line without operands ends in ;EOL
// with no line end after it, while one with an operand closes with a line end. Level 1 writes none
// of this.
TEST(TranslateInstruction, WritesTheLineEndTraces) {
  EXPECT_EQ(convert_one_line("ret\n", 0, 2).messages, "ret\n;EOL");
  EXPECT_EQ(convert_one_line("popl %ebp\n", 0, 2).messages, "popl %ebp\n{1 s.}{reg/st(0)}{nothing more?}\n");
  EXPECT_EQ(convert_one_line("ret\n", 0, 1).messages, "");
}

// If the input ends right after the mnemonic, the pass ends there and writes a space and a line
// end. If it ends after an operand, the line is finished normally and one more round meets an
// empty mnemonic, which adds a line holding a single space. TASM output is also framed by the
// segment header and its closing lines.
TEST(TranslateInstruction, EndsThePassOnlyWhenTheMnemonicEndsTheInput) {
  EXPECT_EQ(convert_text("ret").output, "ret \n");
  EXPECT_EQ(convert_text("").output, " \n");
  EXPECT_EQ(convert_text("movl %eax,%ebx").output, "mov \tebx,\teax\n \n");
  EXPECT_EQ(convert_text("ret", 1).output,
            ".386p\nCode32 segment para public use32\nassume cs:Code32, ds:Code32\nret \nCode32 ends\nend\n");
}

// Three operands are accepted, as HandlesTheEdgesOfTheLine shows, so with operands counted from 0
// the message n == 3 means the fourth.
TEST(TranslateInstruction, StopsAtAFourthOperand) {
  for (int tasm = 0; tasm <= 1; ++tasm) {
    auto run = convert_text("nop\nmovl %eax,%ebx,%ecx,%edx\nret\n", tasm, 0);
    EXPECT_EQ(run.fatal_status, 100);
    // The message arrives although the level is 0, so it does not depend on the traces. The number
    // is part of the compared text.
    EXPECT_EQ(run.messages, "FATAL: n == 3 at line 736");
    // Lines before the bad one stay written, and nothing of the bad line or of ret follows. For
    // TASM the closing Code32 ends and end are missing too, since the run stops before them.
    EXPECT_EQ(run.output, tasm ? ".386p\nCode32 segment para public use32\nassume cs:Code32, ds:Code32\nnop\n" : "nop\n");
  }
}

// Two ways to overfill a line, with different results. After nine registers, a memory operand
// stops the run with status 255, whereas a tenth register only brings a console message and leaves
// the status at 0.
TEST(TranslateInstruction, WritesNothingOfALineThatRunsOutOfTermSlots) {
  std::string registers;
  // Builds %st(1)%st(2) up to %st(9) without commas, so the text counts as one operand and does
  // not run into the stop at the fourth operand first.
  for (int n = 1; n <= 9; ++n) registers += "%st(" + std::to_string(n) + ")";
  auto run = convert_text("nop\nfld " + registers + "4(%eax)\nret\n");
  EXPECT_EQ(run.fatal_status, 255);
  EXPECT_EQ(run.messages, "FATAL: ran out of symbol space while trying to do something!");
  // Not even the fld of the failing line is written, so the output never holds half an
  // instruction.
  EXPECT_EQ(run.output, "nop\n");

  auto many = convert_text("fld " + registers + "%st(10)\n");
  EXPECT_EQ(many.console, "Too many arguments in line!\n");
  EXPECT_EQ(many.fatal_status, 0);
}

// The rules working together on a whole function: the leading tabs go, .LC0 becomes _LC0, and
// $.LC0 stays an address while _counter is bracketed as memory.
TEST(TranslateInstruction, ConvertsACompilerStyleFunction) {
  const char* input =
      "_main:\n"
      "\tpushl %ebp\n"
      "\tmovl %esp,%ebp\n"
      "\tsubl $24,%esp\n"
      "\tmovl $.LC0,(%esp)\n"
      "\tcall _printf\n"
      "\tmovl _counter,%eax\n"
      "\tleal 1(%eax),%edx\n"
      "\tmovl %edx,_counter\n"
      "\tleave\n"
      "\tret\n";
  // The last expected line, a single space, comes from the empty round after the final line end,
  // as in EndsThePassOnlyWhenTheMnemonicEndsTheInput.
  EXPECT_EQ(convert_text(input).output,
            "_main:\t; basic label\n"
            "push \tebp\n"
            "mov \tebp,\tesp\n"
            "sub \tesp,\t24\n"
            "mov \tDWORD [esp],\tDWORD _LC0\n"
            "call \t_printf\n"
            "mov \teax,\tDWORD [_counter]\n"
            "lea \tedx,\t[1+eax]\n"
            "mov \tDWORD [_counter],\tedx\n"
            "leave\n"
            "ret\n"
            " \n");
}

}  // namespace
}  // namespace quorvex
