// Comments in the -f modes, run as a user runs them: the real executable on a
// file in a directory of its own, the real NASM checking what it writes. Each
// comment becomes a NASM one where it stood; the statements around it are
// converted as they were without it.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "cli/run_tool.hpp"

namespace quorvex::testing {
namespace {

struct comment_case {
  const char* format;
  std::string gas;
  std::string nasm;  // the output from its first %line on
};

const comment_case CASES[] = {
    // '#' and '/' on a line of their own and after a statement or a label.
    {"elf32", "# top\n\t.text\nf:\t# entry\n\tmovl\t$1, %eax\t# set the flag\n\t/ slash\nret\n",
     "%line 0+1 c.s\n; top\n\nf: ; entry\nmov eax, 1 ; set the flag\n; slash\nret\n"},
    // "/* */" inside a statement, between statements, over several lines
    // (one ';' line each, an empty one too) and from one statement to the next.
    {"elf32", "\t.text\n\tmovl /* x */ %eax, %ebx\n\tnop /* a */ ; /* b */ ret\n/* one\n\n   three */\n"
     "\tnop /* open\n   closed */ ret\n",
     "%line 0+1 c.s\n\nmov ebx, eax ; x\n%line 3+0 c.s\nnop\nret ; a ; b\n%line 3+1 c.s\n; one\n;\n;   three\n"
     "nop ; open\nret ;   closed\n"},
    // '#', ';' and '/' in strings and character constants are data.
    {"elf32", "\t.data\n\t.ascii \"#;/*\"\t# real\n\t.byte '#, ';, '/ # chars\n\t.text\n\tmovb $'/, %al /* c */\n",
     "%line 0+1 c.s\nsection .data\ndb \"#;/*\" ; real\ndb 35, 59, 47 ; chars\nsection .text\nmov al, 47 ; c\n"},
    // After the last of several statements; above a statement of several
    // NASM lines, and above a PLT branch, which the copy mends by its line's
    // end; after a jump whose size the copy writes.
    {"elf32", "\t.text\n\tnop; nop # after two\n\t.p2align 2 # pad\ng:\tcall\tg@PLT # via the PLT\n\tjmp 1f # forward\n"
     "1:\tret # back\n",
     "%line 0+1 c.s\n%line 2+0 c.s\nnop\nnop ; after two\n%line 3+0 c.s\n; pad\nsectalign 4\n"
     "??pad1 equ (4 - ($ - $$) % 4) % 4\ntimes ??pad1 == 1 db 0x90\ntimes ??pad1 == 2 db 0x66, 0x90\n"
     "times ??pad1 == 3 db 0x8d, 0x76, 0\n%line 4+0 c.s\n; via the PLT\ng: call near g\n%line 4+1 c.s\n"
     "jmp short ??1.1 ; forward\n??1.1: ret ; back\n"},
    // gas's preprocessing switches and line numbers (gcc's marks around
    // inline assembly, a preprocessed .S file's) are no comments; the
    // compiler's other comments are.
    {"elf32", "#APP\n# 5 \"x.c\" 1\n\tnop\n# 0 \"\" 2\n#NO_APP\n# 1 \"x.S\"\n# 12 \"x.S\" 2\n# %bb.0:\n# 2 bytes\n"
     "\tnop # 3 \"y\"\n",
     "%line 0+1 c.s\n\n\nnop\n\n\n\n\n; %bb.0:\n; 2 bytes\nnop ; 3 \"y\"\n"},
    {"win32", "/APP\n # 8 \"w.c\" 1\n\tnop\n # 0 \"\" 2\n/NO_APP\n/ slash\n\tnop # hash\n",
     "%line 0+1 c.s\n\n\nnop\n\n\n; slash\nnop ; hash\n"},
    // A body's comments stay once where the body is; a call's go with its
    // expansion; a branch not taken keeps none, a .else or .endif line its own.
    {"elf32", ".macro m\n\tincl %eax # in the body\n.endm\n\tm # one line\n.rept 2\n\tdecl %eax # repeated\n"
     ".endr # two lines\n.if 0\n\t# skipped\n.else # taken\n\tnop\n.endif # end\n",
     "%line 0+1 c.s\n\n; in the body\n\ninc eax ; one line\n\n; repeated\n%line 7+0 c.s\n; two lines\ndec eax\n"
     "dec eax\n%line 9+1 c.s\n; taken\nnop\n; end\n"},
    // A dropped directive's comment stays on its own line, a dropped
    // section's go with its bytes; control characters become blanks.
    {"elf32", "\t.text\n\t.ident \"x\" # dropped directive\n\t.section .debug_info,\"\",@progbits\n# in debug\n"
     "\t.long 0 # in debug\n\t.text # back\n\tret # \x01 \r end\n",
     "%line 0+1 c.s\n\n; dropped directive\n\n\n\nsection .text ; back\nret ;     end\n"},
    // CR LF line ends.
    {"win32", "\tnop # one\r\n/* two\r\n*/\r\n", "%line 0+1 c.s\nnop ; one\n; two\n;\n"},
    // On x86-64 the copy ends a branch to another object with its PLT word:
    // the branch's comment goes above it.
    {"elf64", "\t.text\ng:\tjmp\tf # TAILCALL\n\tcall\tg # here\n",
     "%line 0+1 c.s\n%line 2+0 c.s\n; TAILCALL\ng: jmp f wrt ..plt\n%line 3+0 c.s\n; here\ncall g\n"},
};

TEST(ModernComments, EachKindBecomesANasmCommentWhereItStood) {
  for (const comment_case& c : CASES) {
    SCOPED_TRACE(c.gas);
    temp_dir dir;
    dir.write("c.s", c.gas);
    tool_run run = run_quorvex({"-f", c.format, "c.s"}, dir.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("WARNING"), std::string::npos) << run.err;  // NASM takes the text
    std::string output = dir.read("c.asm");
    std::size_t text = output.find("%line ");
    ASSERT_NE(text, std::string::npos) << output;
    EXPECT_EQ(output.substr(text), c.nasm);
  }
}

// A label defined twice: NASM's message names the input line of the second,
// past comments of every kind, a few lines of them or many.
TEST(ModernComments, NasmMessagesNameTheInputLinePastComments) {
  std::string many;
  for (int i = 0; i < 20; ++i) many += "# line\n";
  const std::pair<std::string, const char*> cases[] = {
      {"\t.text\nf: # c\n/* a\n b */\n\t.p2align 4 # pad\n\tnop; nop # two\nf: # again\n", "c.s:7: WARNING: nasm: error: "},
      {"\t.text\nf:\n" + many + "\tnop # x\nf:\n", "c.s:24: WARNING: nasm: error: "},
  };
  for (const auto& [gas, warning] : cases) {
    SCOPED_TRACE(gas);
    temp_dir dir;
    dir.write("c.s", gas);
    tool_run run = run_quorvex({"-f", "elf32", "c.s"}, dir.path());
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(warning), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("c.s:2: WARNING: nasm: info: label `f' originally defined here"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace quorvex::testing
