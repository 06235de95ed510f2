/*
 * Holds append_instruction, which turns one AT&T statement into one NASM statement, against tables
 * of pairs and of refusals. The translate helpers supply the buffer and the written_instruction
 * that the call needs; the context decides the machine and the relocations, and is shared between
 * calls where the noted names are the point. What NASM cannot write with the same meaning must end
 * in a statement_error, and the tests look for a telling part of its reason. One test goes below
 * the statements and compares find_mnemonic with the size-letter table that other code shares.
 */
#include "modern/instruction/instruction_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "modern/formats/format_registry.hpp"
#include "modern/instruction/mnemonic_facts.hpp"
#include "x86/size_letters.hpp"
#include "support/recording_context.hpp"

namespace quorvex::modern {
namespace {

using testing::recording_context;

// An ELF format without relocation rows, as a PIC-free format is.
object_format without_pic() {
  // Works on a copy, so ELF32 is unchanged. The name is replaced as well, because a refusal is
  // expected to mention the format it was given.
  object_format format = ELF32;
  format.name = "win32";
  format.relocations = {};  // no relocation rows: no PIC
  return format;
}

// For tests that need a certain format or want to read the noted names afterwards: ctx belongs to
// the caller and gathers names over several calls. `written` is needed for the call but not looked
// at here.
std::string translate(std::string_view att, statement_context& ctx) {
  nasm_text out;
  written_instruction written;
  append_instruction(att, ctx, out, written);
  return std::string(out.view());
}

// A new context for each call keeps rows apart. Its default machine is i386, which is why REFUSED
// can expect %r8d to be an unknown register.
std::string translate(std::string_view att) {
  recording_context ctx;
  return translate(att, ctx);
}

// AT&T writes the source first and the destination last, NASM the other way round, so "movl %eax,
// %ebx" pairs with "mov ebx, eax". The size letter is dropped, and a size word stands in for it
// where no register shows the size: "movl $5, (%eax)" needs "dword", while "movl %eax,
// -4(%ebp,%ecx,4)" does not.
struct instruction_case {
  std::string_view att;
  std::string_view nasm;
};

// Every row is also a line of tests/modern_lines/lines.txt, where GNU as and
// NASM show that both sides assemble to the same bytes and relocations.
constexpr instruction_case INSTRUCTIONS[] = {
    {"movl %eax, %ebx", "mov ebx, eax"},
    {"movl $5, (%eax)", "mov dword [eax], 5"},
    {"movw $5, 2(%eax)", "mov word [eax+2], 5"},
    {"movb $5, -1(%ebp)", "mov byte [ebp-1], 5"},
    {"movl %eax, -4(%ebp,%ecx,4)", "mov [ebp+ecx*4-4], eax"},
    {"movl (,%eax,4), %ecx", "mov ecx, [nosplit eax*4]"},
    // A symbol and a number beside an index of scale 1 or 2 without a base go through an equ.
    {"movzwl foo+2(,%eax,2), %ecx", "movzx ecx, word [nosplit eax*2+??equ1]"},
    {"movl foo-4(,%edx,1), %ecx", "mov ecx, [nosplit edx*1+??equ1]"},
    {"movl %fs:.LC0+8(,%ecx,2), %eax", "mov eax, [nosplit fs:ecx*2+??equ1]"},
    {"movl .LC0(,%ecx,2), %eax", "mov eax, [nosplit ecx*2+?LC0]"},
    {"movl -8(,%ecx,2), %eax", "mov eax, [nosplit ecx*2-8]"},
    {"leal foo+2(,%eax,4), %ecx", "lea ecx, [nosplit eax*4+foo+2]"},
    {"movl %gs:20, %eax", "mov eax, [gs:20]"},
    {"movl %fs:4(%ebx,%esi,8), %edx", "mov edx, [fs:ebx+esi*8+4]"},
    {"movl foo, %eax", "mov eax, [foo]"},
    {"movl $foo+12, 4(%esp)", "mov dword [esp+4], foo+12"},
    {"movl $.LC0, (%esp)", "mov dword [esp], ?LC0"},
    {"movl (foo+8)(%eax), %ebx", "mov ebx, [eax+foo+8]"},
    {"movl -8+foo(%eax), %ebx", "mov ebx, [eax-8+foo]"},
    {"movl foo-8(%eax), %ebx", "mov ebx, [eax+foo-8]"},
    {"addl $1, (%eax)", "add dword [eax], 1"},
    {"testb $1, 4(%eax)", "test byte [eax+4], 1"},
    {"notl (%eax)", "not dword [eax]"},
    {"incb foo", "inc byte [foo]"},
    {"imull $12, (%eax), %edx", "imul edx, [eax], 12"},
    {"leal .LC0@GOTOFF(%ebx), %eax", "lea eax, [ebx+?LC0 wrt ..gotoff]"},
    {"xchgl %ecx, %edx", "xchg ecx, edx"},
    {"xchgl %eax, (%ebx)", "xchg [ebx], eax"},
    {"movzbl (%eax), %ecx", "movzx ecx, byte [eax]"},
    {"movzbw (%eax), %cx", "movzx cx, byte [eax]"},
    {"movswl 2(%eax), %ecx", "movsx ecx, word [eax+2]"},
    {"movsbl %cl, %edx", "movsx edx, cl"},
    {"cbtw", "cbw"},
    {"cwtl", "cwde"},
    {"cwtd", "cwd"},
    {"cltd", "cdq"},
    {"shll %eax", "shl eax, 1"},
    {"shll %cl, (%eax)", "shl dword [eax], cl"},
    {"shlw $3, (%eax)", "shl word [eax], 3"},
    {"shld %eax, %edx", "shld edx, eax, cl"},
    {"shrdl %cl, %edx, %eax", "shrd eax, edx, cl"},
    {"shrdl $7, %edx, (%eax)", "shrd [eax], edx, 7"},
    {"crc32b (%eax), %ecx", "crc32 ecx, byte [eax]"},
    {"sete (%eax)", "sete [eax]"},
    {"cmovll %eax, %edx", "cmovl edx, eax"},
    {"cmovl %eax, %edx", "cmovl edx, eax"},
    {"pushl $5", "push dword 5"},
    {"pushw $5", "push word 5"},
    {"pushl 8(%ebp)", "push dword [ebp+8]"},
    {"popl (%eax)", "pop dword [eax]"},
    {"pushfl", "pushfd"},
    {"pushw %ds", "o16 push ds"},
    {"popw %es", "o16 pop es"},
    {"pushl %fs", "push fs"},
    {"ljmp $0x10, $foo", "jmp 0x10:foo"},
    // Not a far pointer: written as it stands, for NASM to refuse.
    {"lcall $v,%st", "call st0, v"},
    {"lcall *(%eax)", "call far [eax]"},
    {"lretl", "retf"},
    {"iretl", "iretd"},
    {"movsb %fs:(%esi), %es:(%edi)", "fs movsb"},
    {"stos %eax, %es:(%edi)", "stosd"},
    {"bound %eax, (%ebx)", "bound eax, [ebx]"},
    {"popal", "popad"},
    {"enter $16, $0", "enter 16, 0"},
    {"jmp .L5", "jmp ?L5"},
    {"jmp *%eax", "jmp eax"},
    {"jmp *.L4(,%eax,4)", "jmp [nosplit eax*4+?L4]"},
    {"jmpl *8(%eax)", "jmp [eax+8]"},
    {"calll foo", "call foo"},
    {"call *__imp__X", "call [__imp__X]"},
    {"call foo@PLT", "call foo wrt ..plt"},
    {"retl $8", "ret 8"},
    {"jecxz .L7", "jecxz ?L7"},
    {"addl $_GLOBAL_OFFSET_TABLE_, %ebx", "add ebx, _GLOBAL_OFFSET_TABLE_+$$-$ wrt ..gotpc"},
    {"addl $_GLOBAL_OFFSET_TABLE_+(.Ltmp0-.L0$pb), %eax", "add eax, _GLOBAL_OFFSET_TABLE_+(?Ltmp0-?L0$pb)+$$-$ wrt ..gotpc"},
    {"movl foo@GOT(%ebx), %eax", "mov eax, [ebx+foo wrt ..got]"},
    {"movl .LC0@GOTOFF+4(%ebx), %eax", "mov eax, [ebx+?LC0+4 wrt ..gotoff]"},
    {"movl %gs:x@INDNTPOFF, %eax", "mov eax, [gs:x wrt ..tlsie]"},
    {"lock incl (%eax)", "lock inc dword [eax]"},
    {"rep stosl", "rep stosd"},
    {"repnz scasb", "repnz scasb"},
    {"rep", "rep"},
    {"movsb", "movsb"},
    {"notrack jmp *%eax", "ds jmp eax"},
    {"data16 nop", "o16 nop"},
    {"gs movl (%eax), %eax", "gs mov eax, [eax]"},
    {"nopw 0x0(%eax,%eax,1)", "nop word [eax+eax*1+0x0]"},
    {"nopw %cs:0x0(%eax,%eax,1)", "nop word [cs:eax+eax*1+0x0]"},
    {"xchg %ax,%ax", "xchg ax, ax"},
    {"endbr32", "endbr32"},
    {"flds (%eax)", "fld dword [eax]"},
    {"fldt (%eax)", "fld tword [eax]"},
    {"filds (%eax)", "fild word [eax]"},
    {"fildll (%eax)", "fild qword [eax]"},
    {"fistpq (%eax)", "fistp qword [eax]"},
    {"fld %st(1)", "fld st1"},
    {"fadd %st(0), %st", "fadd st0"},
    {"fsub %st, %st(1)", "fsubr st1, st0"},
    {"fsub %st(1), %st", "fsub st0, st1"},
    {"fsubr %st, %st(1)", "fsub st1, st0"},
    {"fsubp", "fsubrp"},
    {"fsubp %st, %st(1)", "fsubrp st1, st0"},
    {"fdivrp %st, %st(1)", "fdivp st1, st0"},
    {"fdivp", "fdivrp"},
    {"fucompi %st(1), %st", "fucomip st0, st1"},
    {"fnstcw 6(%esp)", "fnstcw [esp+6]"},
    {"cvtsi2sdl (%eax), %xmm0", "cvtsi2sd xmm0, dword [eax]"},
    {"cvtsi2sdl %eax, %xmm0", "cvtsi2sd xmm0, eax"},
    {"cvttsd2sil 4(%esp), %eax", "cvttsd2si eax, [esp+4]"},
    {"vcvtsi2ssl 4(%esp), %xmm1, %xmm0", "vcvtsi2ss xmm0, xmm1, dword [esp+4]"},
    {"vcvtpd2psx (%eax), %xmm0", "vcvtpd2ps xmm0, oword [eax]"},
    {"vcvtpd2psy (%eax), %xmm0", "vcvtpd2ps xmm0, yword [eax]"},
    {"pcmpgtb %xmm1, %xmm0", "pcmpgtb xmm0, xmm1"},
    {"punpcklbw (%eax), %xmm0", "punpcklbw xmm0, [eax]"},
    {"vpshufb %ymm1, %ymm2, %ymm0", "vpshufb ymm0, ymm2, ymm1"},
    {"vpinsrd $1, %edx, %xmm0, %xmm0", "vpinsrd xmm0, xmm0, edx, 1"},
    {"vinserti128 $1, (%eax), %ymm2, %ymm0", "vinserti128 ymm0, ymm2, [eax], 1"},
    {"vblendvps %ymm3, %ymm1, %ymm2, %ymm0", "vblendvps ymm0, ymm2, ymm1, ymm3"},
    {"vaddps %zmm1, %zmm2, %zmm0{%k1}{z}", "vaddps zmm0{k1}{z}, zmm2, zmm1"},
    {"vaddps (%eax){1to16}, %zmm1, %zmm0", "vaddps zmm0, zmm1, [eax]{1to16}"},
    {"vaddps {rn-sae}, %zmm1, %zmm2, %zmm0", "vaddps zmm0, zmm2, zmm1, {rn-sae}"},
    {"vpcmpgtd %zmm1, %zmm2, %k1{%k2}", "vpcmpgtd k1{k2}, zmm2, zmm1"},
    {"vgatherdps %ymm2, (%eax,%ymm1,4), %ymm0", "vgatherdps ymm0, [eax+ymm1*4], ymm2"},
    {"vfpclasspsz $4, (%eax), %k0", "vfpclassps k0, zword [eax], 4"},
    {"movl $0x1f, %eax", "mov eax, 0x1f"},
    {"movl $017, %eax", "mov eax, 0o17"},
    {"movl $0b101, %eax", "mov eax, 0b101"},
    {"movl $'a, %eax", "mov eax, 97"},
    {"movl $(1<<4)|3, %eax", "mov eax, 1<<4|3"},
    {"movl $8|4&5, %eax", "mov eax, (8|4)&5"},
    {"movl $-10%3, %eax", "mov eax, -10 %% 3"},
    {"movl $6!1, %eax", "mov eax, 6|~1"},
    {"movl $3<2, %eax", "mov eax, -(3<2)"},
    // Blanks and capitals as a hand-written file may have them.
    {"  MOVL\t%eax,%ebx  ", "mov ebx, eax"},
    {"movl\t8(%ebp) , %eax", "mov eax, [ebp+8]"},
    // Shapes that reading an operand tells apart by where its '(' ':' and '%'
    // are, and mnemonics read with and without capitals; GNU as and NASM give
    // the same bytes for each line.
    {"movl %gs : 4(%eax), %ebx", "mov ebx, [gs:eax+4]"},
    {"movl (4)(%eax), %ebx", "mov ebx, [eax+4]"},
    {"movl %es:(8), %ebx", "mov ebx, [es:8]"},
    {"jmp *%gs:(%eax)", "jmp [gs:eax]"},
    {"movl ( %eax , %ecx , 2 ), %ebx", "mov ebx, [eax+ecx*2]"},
    {"vmovaps (%eax), %zmm0{%k1}", "vmovaps zmm0{k1}, [eax]"},
    {"VADDPS %xmm1, %xmm2, %xmm3", "vaddps xmm3, xmm2, xmm1"},
};

// Some rows break the simple pattern. `nosplit` keeps NASM from turning a lone index such as eax*2
// into eax+eax, which encodes differently. bound and enter keep their operand order. gas swaps
// fsub with fsubr, and fdiv with fdivr, when the destination is a register other than the top of
// the stack, so "fsub %st, %st(1)" becomes "fsubr st1, st0" but "fsub %st(1), %st" stays fsub.
TEST(ModernInstruction, EachLineTranslatesAsTheTableSays) {
  for (const instruction_case& c : INSTRUCTIONS) {
    // The statement is printed with a mismatch, since the expected text alone would not tell which
    // spelling was read. A refusal leaves the loop and ends the test.
    EXPECT_EQ(translate(c.att), c.nasm) << c.att;
  }
}

// x86-64's spellings: the rows where NASM's obvious spelling is another
// instruction (a shorter or longer move, an absolute address for %rip) and
// the words of its own. tests/modern_lines/lines64.txt holds them against
// the assemblers' bytes.
constexpr instruction_case X86_64_INSTRUCTIONS[] = {
    {"movq %rax, %rbx", "mov rbx, rax"},
    {"movl %r8d, %eax", "mov eax, r8d"},
    {"movb %sil, %r11b", "mov r11b, sil"},
    {"movq $0x7fffffff, %rax", "mov rax, strict dword 0x7fffffff"},
    {"movq $-1, %rax", "mov rax, strict dword -1"},
    {"movq $0x80000000, %rax", "mov rax, strict qword 0x80000000"},
    {"movq $foo, %rax", "mov rax, strict dword foo"},
    {"movq $foo, (%rdi)", "mov qword [rdi], foo"},
    {"movl $5, %eax", "mov eax, 5"},
    {"movabsq $5, %rax", "mov rax, strict qword 5"},
    {"movabsl foo, %eax", "mov eax, [qword foo]"},
    {"movabsq %rax, foo", "mov [qword foo], rax"},
    {"movq foo(%rip), %rax", "mov rax, [rel foo]"},
    {"movl $1, foo+8(%rip)", "mov dword [rel foo+8], 1"},
    {"leaq .LC0(%rip), %rdi", "lea rdi, [rel ?LC0]"},
    {"movq foo@GOTPCREL(%rip), %rax", "mov rax, [rel foo wrt ..got]"},
    {"movl %fs:foo(%rip), %eax", "mov eax, [rel fs:foo]"},
    {"leaq 0(,%rax,2), %rdx", "lea rdx, [nosplit rax*2+0]"},
    {"movslq %eax, %rdx", "movsxd rdx, eax"},
    {"movzbq (%rdi), %rax", "movzx rax, byte [rdi]"},
    {"movswq %ax, %r8", "movsx r8, ax"},
    {"cltq", "cdqe"},
    {"cqto", "cqo"},
    {"pushq %r12", "push r12"},
    {"pushq 8(%rsp)", "push qword [rsp+8]"},
    {"pushq $5", "push qword 5"},
    {"pushfq", "pushfq"},
    {"rep stosq", "rep stosq"},
    {"movq %xmm0, %rax", "movq rax, xmm0"},
    {"movq (%rax), %xmm1", "movq xmm1, [rax]"},
    {"cvtsi2sdq %rax, %xmm0", "cvtsi2sd xmm0, rax"},
    {"call *%rax", "call rax"},
    {"jmp *(%rdx,%rax,8)", "jmp [rdx+rax*8]"},
    {"call foo@PLT", "call foo wrt ..plt"},
    {"notrack jmp *%rax", "ds jmp rax"},
    {"vmulps %zmm3, %zmm1, %zmm0 {%k1} {z}", "vmulps zmm0{k1} {z}, zmm1, zmm3"},
};

// The constant decides the form of movq to a register. 0x7fffffff is the largest value a
// sign-extended 32-bit field holds, so it gets "strict dword", as -1 does; 0x80000000 would come
// out negative and gets "strict qword". `strict` stops NASM from choosing another length. movabsq
// asks for the long form by name, so even 5 is written as a qword.
TEST(ModernInstruction, EachX86_64LineTranslatesAsTheTableSays) {
  for (const instruction_case& c : X86_64_INSTRUCTIONS) {
    // ELF64 makes this an x86-64 context; the default one would refuse %rax as an unknown
    // register.
    recording_context ctx(ELF64);
    EXPECT_EQ(translate(c.att, ctx), c.nasm) << c.att;
  }
}

// What 64-bit code cannot take: a number from %rip, a REX
// prefix alone, the thread-local relocations NASM's elf64 output lacks.
TEST(ModernInstruction, RefusesX86_64FormsNasmCannotWrite) {
  // Each pair is a statement and a part of the reason expected for it. The thread-local rows
  // differ in their reason: for @tpoff NASM has no relocation at all, while for @gottpoff it is
  // the typing of the symbol that fails.
  constexpr std::pair<std::string_view, std::string_view> CASES[] = {
      {"movl 8(%rip), %eax", "a number relative to %rip"},
      {"rex64", "a prefix NASM has no word for"},
      {"movl %fs:x@tpoff, %eax", "NASM has no R_X86_64_TPOFF32"},
      {"movq x@gottpoff(%rip), %rax", "cannot type as thread-local"},
      {"movabsq $f@PLTOFF, %rax", "NASM has no R_X86_64_PLTOFF64"},
  };
  for (const auto& [att, reason] : CASES) {
    recording_context ctx(ELF64);
    try {
      translate(att, ctx);
      // ADD_FAILURE records the failure without throwing, so the handler below does not see it and
      // the loop goes on to the next pair.
      ADD_FAILURE() << att << " was translated";
    } catch (const statement_error& error) {
      EXPECT_NE(error.reason.find(reason), std::string::npos) << att << ": " << error.reason;
    }
  }
}

// A word no table names is written as it stands, lower-cased, up to the
// longest a statement reads.
TEST(ModernInstruction, ReadsAMnemonicOfTwentyFourLettersAndRefusesALongerOne) {
  // A to X are twenty-four letters, the longest word taken; the Y in the next line makes
  // twenty-five. The operand is still translated although the word is unknown.
  EXPECT_EQ(translate("ABCDEFGHIJKLMNOPQRSTUVWX %eax"), "abcdefghijklmnopqrstuvwx eax");
  EXPECT_THROW(translate("ABCDEFGHIJKLMNOPQRSTUVWXY %eax"), statement_error);
}

// The statement's one lookup and the shared size-letter lookup read the same
// rows: every spelling with a letter cuts the same letter and names the same
// size, on each machine, and a spelling of one machine only is not the other's.
TEST(ModernInstruction, TheMnemonicTableAgreesWithTheSizeLetters) {
  // The two lookups are compared in both directions of use: first with a size letter added to each
  // base, then with the bare base. Both machines run over the same rows, since a row may apply to
  // one of them only.
  for (const x86::machine* m : {&x86::I386, &x86::X86_64}) {
    SCOPED_TRACE(m->name);
    for (const x86::size_letter_row& row : x86::SIZE_LETTER_ROWS) {
      // Letters are tried whether or not the row takes them; the check on split.row below sorts
      // out those that do not apply.
      for (char letter : std::string_view("bwlqstxyz")) {
        std::string word(row.base);
        word += letter;
        const mnemonic_facts* facts = find_mnemonic(word, *m);
        // The shared lookup is the yardstick: it gives the row, the size and, through that row,
        // the family that find_mnemonic must give as well.
        x86::sized_mnemonic split = x86::split_size_letter(word, *m);
        // Rows are compared by address, not by content. The spelling is skipped if the letter is
        // not one this row takes on this machine, or if the word belongs to another row.
        if (split.row != &row) continue;
        ASSERT_NE(facts, nullptr) << word;
        // One letter is cut off here, as the word was built from the base and a single letter. For
        // the bare base below, both cut and size must be 0.
        EXPECT_EQ(facts->cut, 1) << word;
        EXPECT_EQ(facts->size, split.size) << word;
        EXPECT_EQ(facts->family, row.family) << word;
      }
      // The base without a letter is looked up once for each row, after its lettered spellings.
      const mnemonic_facts* whole = find_mnemonic(row.base, *m);
      // A row without letters on this machine is no word there, so the lookup must give null, and
      // there are no facts left to compare.
      if (x86::letters_on(row, *m).empty()) {
        EXPECT_EQ(whole, nullptr) << row.base;  // no word of this machine: pusha on x86-64, movabs on i386
        continue;
      }
      // ASSERT and not EXPECT, because the next lines read through the pointer.
      ASSERT_NE(whole, nullptr) << row.base;
      EXPECT_EQ(whole->cut, 0) << row.base;
      EXPECT_EQ(whole->size, 0) << row.base;
    }
    // The final b of pcmpgtb is part of the name and must not be cut as a size letter. Null means
    // that the table has nothing to say, and the word is then written as it stands, as the pcmpgtb
    // row in INSTRUCTIONS shows.
    EXPECT_EQ(find_mnemonic("pcmpgtb", *m), nullptr);
    EXPECT_EQ(find_mnemonic("averyveryverylongword", *m), nullptr);
    // An empty word has no last letter to cut, and the lookup must answer null for it too.
    EXPECT_EQ(find_mnemonic("", *m), nullptr);
    EXPECT_TRUE(find_mnemonic("jnae", *m)->has(BIT_DIRECT_BRANCH));
    EXPECT_TRUE(find_mnemonic("rep", *m)->has(BIT_PREFIX));
    // The letter follows a condition here: cmovne and l give 4 bytes. In the next line the size is
    // spelled with two letters, ll, and gives 8.
    EXPECT_EQ(find_mnemonic("cmovnel", *m)->size, 4);
    EXPECT_EQ(find_mnemonic("fildll", *m)->size, 8);
  }
  // The machines column: words and letters of one machine only.
  EXPECT_EQ(find_mnemonic("addq", x86::I386), nullptr);
  // The letter q exists on x86-64 only, which is why the same word is null on i386 just above.
  // pushl is the opposite case: x86-64 has no 32-bit push.
  EXPECT_EQ(find_mnemonic("addq", x86::X86_64)->size, 8);
  EXPECT_EQ(find_mnemonic("pushl", x86::X86_64), nullptr);
  EXPECT_EQ(find_mnemonic("pushl", x86::I386)->size, 4);
  EXPECT_EQ(find_mnemonic("cltq", x86::I386), nullptr);
  // The row carries a NASM name of its own, so the word is replaced and not just stripped of a
  // letter.
  EXPECT_EQ(find_mnemonic("cltq", x86::X86_64)->nasm, "cdqe");
  // The flag marks operands that keep their AT&T order, as in "bound %eax, (%ebx)" to "bound eax,
  // [ebx]". It belongs to the machine and not to the word alone, so x86-64 must not report it.
  EXPECT_TRUE(find_mnemonic("bound", x86::I386)->has(BIT_UNREVERSED));
  EXPECT_FALSE(find_mnemonic("bound", x86::X86_64)->has(BIT_UNREVERSED));
}

// What is in the buffer stays in front, here a label and its newline. The call adds no newline of
// its own, so ending the line is left to the caller.
TEST(ModernInstruction, AppendsToWhatTheCallerHasWritten) {
  recording_context ctx;
  nasm_text out;
  out += "?L3:\n";
  written_instruction written;
  append_instruction("movl %eax, %ebx", ctx, out, written);
  EXPECT_EQ(out.view(), "?L3:\nmov ebx, eax");
}

// One context serves all four statements, so the list grows from call to call. Names come in the
// order of the AT&T source: foo and bar are noted before baz, although NASM's operand order puts
// baz first in the output. A suffix is not part of a name, so f@PLT notes f, and '.' notes
// nothing.
TEST(ModernInstruction, NotesEveryNameInTheOrderMet) {
  recording_context ctx;
  translate("movl $foo+bar, baz(,%eax,4)", ctx);
  translate("call f@PLT", ctx);
  translate("addl $_GLOBAL_OFFSET_TABLE_, %ebx", ctx);
  translate("jmp .", ctx);
  EXPECT_EQ(ctx.used, (std::vector<std::string>{"foo", "bar", "baz", "f", "_GLOBAL_OFFSET_TABLE_"}));
}

// reason_part is searched for anywhere in the message, so the wording around it can change without
// breaking a row.
struct refused_case {
  std::string_view att;
  std::string_view reason_part;
};

// Several rows are near misses of accepted ones. "stos %es:(%edi)" has neither a letter nor a
// register to give its size, while "stos %eax, %es:(%edi)" is written as stosd. A scale may be 1,
// 2, 4 or 8, so 3 is refused. In $09 the leading 0 means octal, which has no digit 9. "div %bx,
// %eax" fails because a 16-bit divisor goes with %ax, and in "idivw (%ecx), %eax" the letter w
// asks for %ax in the same way.
constexpr refused_case REFUSED[] = {
    {"movl %gs:x@ntpoff, %eax", "R_386_TLS_LE"},
    {"leal x@tlsgd(,%ebx,1), %eax", "R_386_TLS_GD"},
    {"movl x@gotntpoff(%ebx), %eax", "R_386_TLS_GOTIE"},
    {"leal x@tlsldm(%ebx), %eax", "R_386_TLS_LDM"},
    {"leal x@dtpoff(%eax), %eax", "R_386_TLS_LDO_32"},
    {"movl $x@tpoff, %eax", "R_386_TLS_LE_32"},
    {"movl $f@PLT, %eax", "R_386_PLT32"},
    {"pushl $f@PLT", "R_386_PLT32"},
    {"call *f@PLT", "R_386_PLT32"},
    {"movl x@FOO, %eax", "unknown relocation suffix"},
    {"movl x@GOT+y@GOTOFF(%ebx), %eax", "two relocation suffixes"},
    {"movl %exx, %eax", "unknown register"},
    {"movl (%eax,%ebx,3), %ecx", "scale"},
    {"movl $1b, %eax", "numeric local label"},
    {"movl $09, %eax", "octal"},
    {"movl $\"a b\", %eax", "quoted"},
    {"movl $(1+2, %eax", "unbalanced"},
    {"vpermt2d %zmm1, %zmm2, %zmm3, %zmm4, %zmm0", "more than four operands"},
    {"movl %eax,, %ebx", "empty operand"},
    {"stos %es:(%edi)", "string instruction without a size"},
    {"movl %gs:, %eax", "segment override without an address"},
    {"movl (%eax,,4), %ebx", "scale without an index"},
    {"averyveryveryveryverylongword %eax", "unknown mnemonic"},
    {"call *", "empty operand"},
    {"jmp *{%k1}", "empty operand"},
    {"movl %gs(%eax), %ebx", "register where memory was expected"},
    {"movl (%eax,%foo), %ebx", "unknown index register"},
    {"movl %st(8), %eax", "unknown register"},
    // The base is checked in every memory form, with or without an index.
    {"movl (%foo), %eax", "unknown base register"},
    {"movl 4(%foo), %eax", "unknown base register"},
    {"movl %es:(%foo), %eax", "unknown base register"},
    {"movl (%foo,%eax), %ebx", "unknown base register"},
    {"movl (%st), %eax", "unknown base register"},
    // x86-64's registers are no i386 registers.
    {"movl %r8d, %eax", "unknown register"},
    {"movb %sil, %al", "unknown register"},
    {"movq %rax, %xmm0", "unknown register"},
    {"vmovaps %xmm8, %xmm0", "unknown register"},
    {"vmovaps %zmm16, %zmm0", "unknown register"},
    {"movl (%rip), %eax", "unknown base register"},
    {"movl (%eax,%r9d), %eax", "unknown index register"},
    {"movl %dr8, %eax", "unknown register"},
    // gas takes only the accumulator of the operand's size after div and idiv.
    {"idiv %ebx, %ecx", "accumulator of the first one's size"},
    {"div %bx, %eax", "accumulator of the first one's size"},
    {"idiv (%ecx), %ebx", "accumulator of the first one's size"},
    {"idivw (%ecx), %eax", "accumulator of the letter's size"},
};

// These statements must not fall back to the closest NASM spelling: that would assemble quietly to
// something else, whereas a refusal reports the statement with its reason.
TEST(ModernInstruction, RefusesWhatNasmCannotWriteWithTheSameMeaning) {
  for (const refused_case& c : REFUSED) {
    try {
      translate(c.att);
      ADD_FAILURE() << c.att << " was translated";
    } catch (const statement_error& error) {
      // The reason is checked as well as the type, since a row could otherwise pass on an
      // unrelated error, such as a misread operand in front of the one meant.
      EXPECT_NE(error.reason.find(c.reason_part), std::string::npos) << c.att << ": " << error.reason;
    }
  }
}

TEST(ModernInstruction, AFormatWithoutPicRelocationsRefusesTheirSuffixes) {
  object_format format = without_pic();
  // One context is used for three refused statements and then for one that must succeed, so a
  // refusal may not leave anything behind that spoils the next call.
  recording_context ctx(format);
  for (std::string_view att : {"call f@PLT", "movl x@GOTOFF(%ebx), %eax", "movl x@GOT(%ebx), %eax"}) {
    try {
      translate(att, ctx);
      ADD_FAILURE() << att << " was translated";
    } catch (const statement_error& error) {
      // The reason must carry the name set in without_pic, which shows that it is read from the
      // format in use and not fixed as ELF.
      EXPECT_NE(error.reason.find("win32"), std::string::npos) << error.reason;
    }
  }
  // Without PIC the GOT's name is a name like any other.
  EXPECT_EQ(translate("addl $_GLOBAL_OFFSET_TABLE_, %ebx", ctx), "add ebx, _GLOBAL_OFFSET_TABLE_");
}

TEST(ModernInstruction, ATooLongExpressionIsRefusedNotOverrun) {
  std::string att = "movl $1";
  // Builds "1" followed by a hundred "+1", 201 characters for a value of only 101. Nothing is
  // nested and the number is small, so it is the length alone that has to be refused.
  for (int i = 0; i < 100; ++i) att += "+1";
  att += ", %eax";
  EXPECT_THROW(translate(att), statement_error);
}

TEST(ModernInstruction, AnEmptyStatementIsRefused) {
  // Blanks around a statement are dropped, as the MOVL row in INSTRUCTIONS shows, so a statement
  // of blanks has no mnemonic either and must end the same way as an empty one.
  EXPECT_THROW(translate(""), statement_error);
  EXPECT_THROW(translate("   "), statement_error);
}

}  // namespace
}  // namespace quorvex::modern
