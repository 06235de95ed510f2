// ELF's COMDAT groups (C++'s inline functions, vtables, typeinfo, static
// locals) through the real executable and the real NASM: each object keeps
// its copy, the weak symbols of a copy are weak globals, references reach the
// copy the linker keeps through the symbol, and what NASM cannot bind to that
// copy is refused.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/run_tool.hpp"

namespace quorvex::testing {
namespace {

// What g++ -m32 -O0 -fno-pie writes for an inline function with a static
// local, a class with a vtable and its typeinfo, and a constructor alias,
// used before their definitions.
const std::string ABSOLUTE_USES =
    "\t.text\n"
    "\t.globl\tuse\n"
    "\t.type\tuse, @function\n"
    "use:\n"
    "\tmovl\t$_ZTI1S, %eax\n"
    "\tmovl\t_ZZ7next_idvE2id, %eax\n"
    "\tcall\t_Z7next_idv\n"
    "\tmovl\t$_ZTV1S+8, (%esp)\n"
    "\tret\n"
    "\t.size\tuse, .-use\n"
    "\t.section\t.text._ZN1SC2Ev,\"axG\",@progbits,_ZN1SC5Ev,comdat\n"
    "\t.weak\t_ZN1SC2Ev\n"
    "\t.type\t_ZN1SC2Ev, @function\n"
    "_ZN1SC2Ev:\n"
    "\tret\n"
    "\t.size\t_ZN1SC2Ev, .-_ZN1SC2Ev\n"
    "\t.weak\t_ZN1SC1Ev\n"
    "\t.set\t_ZN1SC1Ev,_ZN1SC2Ev\n"
    "\t.section\t.text._Z7next_idv,\"axG\",@progbits,_Z7next_idv,comdat\n"
    "\t.weak\t_Z7next_idv\n"
    "\t.type\t_Z7next_idv, @function\n"
    "_Z7next_idv:\n"
    "\tmovl\t_ZZ7next_idvE2id, %eax\n"
    "\taddl\t$1, %eax\n"
    "\tmovl\t%eax, _ZZ7next_idvE2id\n"
    "\tcall\t_ZN1SC1Ev\n"
    "\tret\n"
    "\t.size\t_Z7next_idv, .-_Z7next_idv\n"
    "\t.weak\t_ZTV1S\n"
    "\t.section\t.rodata._ZTV1S,\"aG\",@progbits,_ZTV1S,comdat\n"
    "\t.align 4\n"
    "\t.type\t_ZTV1S, @object\n"
    "\t.size\t_ZTV1S, 12\n"
    "_ZTV1S:\n"
    "\t.long\t0\n"
    "\t.long\t_ZTI1S\n"
    "\t.long\t_Z7next_idv\n"
    "\t.weak\t_ZTI1S\n"
    "\t.section\t.rodata._ZTI1S,\"aG\",@progbits,_ZTI1S,comdat\n"
    "\t.align 4\n"
    "\t.type\t_ZTI1S, @object\n"
    "\t.size\t_ZTI1S, 8\n"
    "_ZTI1S:\n"
    "\t.long\t_ZTVN10__cxxabiv117__class_type_infoE+8\n"
    "\t.long\t_ZTS1S\n"
    "\t.weak\t_ZTS1S\n"
    "\t.section\t.rodata._ZTS1S,\"aG\",@progbits,_ZTS1S,comdat\n"
    "\t.type\t_ZTS1S, @object\n"
    "\t.size\t_ZTS1S, 3\n"
    "_ZTS1S:\n"
    "\t.string\t\"1S\"\n"
    "\t.weak\t_ZZ7next_idvE2id\n"
    "\t.section\t.bss._ZZ7next_idvE2id,\"awG\",@nobits,_ZZ7next_idvE2id,comdat\n"
    "\t.align 4\n"
    "\t.type\t_ZZ7next_idvE2id, @gnu_unique_object\n"
    "\t.size\t_ZZ7next_idvE2id, 4\n"
    "_ZZ7next_idvE2id:\n"
    "\t.zero\t4\n";

// What g++ -m32 -O2 writes in PIE code for &typeid(S), a vtable pointer, a
// read of read-only group data and of a static local.
const std::string PIE_USES =
    "\t.text\n\t.globl\taddr\n\t.type\taddr, @function\naddr:\n"
    "\tcall\t__x86.get_pc_thunk.ax\n\taddl\t$_GLOBAL_OFFSET_TABLE_, %eax\n"
    "\tleal\t_ZTI1S@GOTOFF(%eax), %edx\n"
    "\tleal\t_ZTV1S@GOTOFF+8(%eax), %ecx\n"
    "\tmovl\t_ZTV1S@GOTOFF(%eax), %ecx\n"
    "\tmovl\t_ZZ1fvE1n@GOTOFF(%eax), %eax\n\tret\n\t.size\taddr, .-addr\n"
    "\t.weak\t_ZTV1S\n\t.section\t.data.rel.ro.local._ZTV1S,\"awG\",@progbits,_ZTV1S,comdat\n"
    "\t.type\t_ZTV1S, @object\n\t.size\t_ZTV1S, 12\n_ZTV1S:\n\t.long\t0\n\t.long\t_ZTI1S\n\t.long\t0\n"
    "\t.weak\t_ZTI1S\n\t.section\t.data.rel.ro._ZTI1S,\"awG\",@progbits,_ZTI1S,comdat\n"
    "\t.type\t_ZTI1S, @object\n\t.size\t_ZTI1S, 4\n_ZTI1S:\n\t.long\t0\n"
    "\t.weak\t_ZZ1fvE1n\n\t.section\t.bss._ZZ1fvE1n,\"awG\",@nobits,_ZZ1fvE1n,comdat\n\t.align\t4\n"
    "\t.type\t_ZZ1fvE1n, @gnu_unique_object\n\t.size\t_ZZ1fvE1n, 4\n_ZZ1fvE1n:\n\t.zero\t4\n"
    "\t.section\t.text.__x86.get_pc_thunk.ax,\"axG\",@progbits,__x86.get_pc_thunk.ax,comdat\n"
    "\t.globl\t__x86.get_pc_thunk.ax\n\t.hidden\t__x86.get_pc_thunk.ax\n"
    "\t.type\t__x86.get_pc_thunk.ax, @function\n__x86.get_pc_thunk.ax:\n\tmovl\t(%esp), %eax\n\tret\n";

// The program's path on PATH, as a user's shell finds it.
std::string on_path(const std::string& program) {
  std::istringstream path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin");
  for (std::string dir; std::getline(path, dir, ':');) {
    std::string candidate = dir + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return program;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Converts x.s and assembles x.asm into x.o; the NASM text's lines.
std::vector<std::string> convert_and_assemble(const temp_dir& dir, const std::string& text,
                                              const std::string& format = "elf32") {
  dir.write("x.s", text);
  tool_run run = run_quorvex({"-f", format, "x.s"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  // Every copy is the same code or data: no warning that a weak use binds here.
  EXPECT_EQ(run.err.find("WARNING"), std::string::npos) << run.err;
  tool_run nasm = run_program(on_path("nasm"), {"-f", format, "-o", "x.o", "x.asm"}, dir.path());
  EXPECT_EQ(nasm.status, 0) << nasm.err;
  return lines_of(dir.read("x.asm"));
}

// readelf's words for each symbol and relocation of x.o, one line each, blanks folded.
std::vector<std::string> readelf_lines(const temp_dir& dir, const char* what) {
  tool_run readelf = run_program(on_path("readelf"), {what, "-W", "x.o"}, dir.path());
  EXPECT_EQ(readelf.status, 0) << readelf.err;
  std::vector<std::string> lines;
  for (const std::string& line : lines_of(readelf.out)) {
    std::string folded;
    for (char c : line) {
      if (c != ' ' || (!folded.empty() && folded.back() != ' ')) folded += c;
    }
    lines.push_back(folded);
  }
  return lines;
}

bool has_ending(const std::vector<std::string>& lines, const std::string& ending) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.ends_with(ending); });
}

TEST(ComdatCopies, WeakCopiesAreWeakGlobalsReachedThroughTheSymbolAndLoneStaticLocalsCommons) {
  temp_dir dir;
  std::vector<std::string> lines = convert_and_assemble(dir, ABSOLUTE_USES);
  for (const char* line : {"global _Z7next_idv:function weak (??3-_Z7next_idv)", "global _ZTV1S:data weak (12)",
                           "global _ZN1SC1Ev:function weak (??2-_ZN1SC2Ev)",
                           // Uses before the .weak, the section and the label that decide them.
                           "mov eax, _ZTI1S wrt ..sym", "mov dword [esp], _ZTV1S+8 wrt ..sym",
                           "dd _ZTI1S wrt ..sym", "dd _Z7next_idv wrt ..sym",
                           // NASM drops the addend of an extern's "wrt ..sym".
                           "dd _ZTVN10__cxxabiv117__class_type_infoE+8",
                           // A common of its name goes through the symbol as it stands.
                           "mov eax, [_ZZ7next_idvE2id]", "_ZZ7next_idvE2id??copy:",
                           "common _ZZ7next_idvE2id 4:4"}) {
    EXPECT_TRUE(has_line(lines, line)) << line;
  }
  std::vector<std::string> symbols = readelf_lines(dir, "-s");
  for (const char* ending : {"FUNC WEAK DEFAULT 5 _Z7next_idv", "OBJECT WEAK DEFAULT 7 _ZTI1S",
                             "FUNC WEAK DEFAULT 4 _ZN1SC1Ev", "4 NOTYPE GLOBAL DEFAULT COM _ZZ7next_idvE2id"}) {
    EXPECT_TRUE(has_ending(symbols, ending)) << ending;
  }
  std::vector<std::string> relocations = readelf_lines(dir, "-r");
  for (const char* ending : {"R_386_32 00000000 _ZTI1S", "R_386_32 00000000 _Z7next_idv",
                             "R_386_32 00000000 _ZTV1S", "R_386_32 00000004 _ZZ7next_idvE2id"}) {
    EXPECT_TRUE(has_ending(relocations, ending)) << ending;
  }
}

TEST(ComdatCopies, PieTakesACopysAddressFromTheGotAndKeepsThePicThunkLocal) {
  temp_dir dir;
  std::vector<std::string> lines = convert_and_assemble(dir, PIE_USES);
  for (const char* line : {"mov edx, [eax+_ZTI1S wrt ..got]",
                           // The GOT holds no address past a symbol's, and read-only copies are alike.
                           "lea ecx, [eax+_ZTV1S+8 wrt ..gotoff]", "mov ecx, [eax+_ZTV1S wrt ..gotoff]",
                           "mov eax, [eax+_ZZ1fvE1n wrt ..gotoff]", "common _ZZ1fvE1n 4:4",
                           "global _ZTI1S:data weak (4)"}) {
    EXPECT_TRUE(has_line(lines, line)) << line;
  }
  EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.starts_with("global __x86.get_pc_thunk"); }));
  std::vector<std::string> relocations = readelf_lines(dir, "-r");
  EXPECT_TRUE(has_ending(relocations, "R_386_GOT32 00000000 _ZTI1S"));
  EXPECT_TRUE(has_ending(relocations, "R_386_GOTOFF 00000004 _ZZ1fvE1n"));
}

// A group is named on each section directive: a section of one name may hold
// a group's part and a plain one (clang's .text.startup, and .bss or .text
// with -fno-unique-section-names), and each symbol is its own part's.
TEST(ComdatCopies, AGroupIsTheDirectivesNotTheSectionNames) {
  temp_dir dir;
  std::vector<std::string> lines = convert_and_assemble(
      dir,
      "\t.text\n\t.globl\tuse\n\t.type\tuse,@function\nuse:\n\tmovl\tn, %eax\n\tret\n"
      "\t.section\t.bss,\"aGw\",@nobits,n,comdat,unique,1\n\t.weak\tn\n\t.type\tn,@object\n\t.size\tn, 4\n"
      "n:\n\t.zero\t4\n\t.bss\n\t.globl\tplain\n\t.type\tplain,@object\n\t.size\tplain, 4\nplain:\n\t.zero\t4\n"
      "\t.section\t.text.startup,\"axG\",@progbits,g,comdat\n\t.weak\tg\n\t.type\tg,@function\ng:\n\tret\n"
      "\t.section\t.text.startup,\"ax\",@progbits\n\t.globl\tmain\n\t.type\tmain,@function\nmain:\n"
      "\tpushl\t$g\n\tpopl\t%eax\n\tret\n");
  for (const char* line : {"mov eax, [n wrt ..sym]", "global n:data weak (4)", "global plain:data (4)",
                           "global main:function", "push dword g wrt ..sym"}) {
    EXPECT_TRUE(has_line(lines, line)) << line;
  }
  std::vector<std::string> symbols = readelf_lines(dir, "-s");
  for (const char* ending : {"OBJECT WEAK DEFAULT 3 n", "OBJECT GLOBAL DEFAULT 3 plain", "FUNC GLOBAL DEFAULT 4 main",
                             "FUNC WEAK DEFAULT 4 g"}) {
    EXPECT_TRUE(has_ending(symbols, ending)) << ending;
  }
}

// A @GOTOFF value access to initialised writable data of a group ("inline int
// x = 5;" in PIE code) would read this file's copy: refused at the access,
// also when the group comes after it.
TEST(ComdatCopies, AGotoffAccessToWritableGroupDataIsRefusedAtItsLine) {
  const std::string data =
      "\t.weak\tx\n\t.section\t.data.x,\"awG\",@progbits,x,comdat\n\t.type\tx, @object\n\t.size\tx, 4\n"
      "x:\n\t.long\t5\n";
  for (const char* access : {"\tmovl\tx@GOTOFF(%ebx), %eax\n", "\taddl\t$1, x@GOTOFF(%ebx)\n",
                                    "\tleal\tx@GOTOFF+4(%ebx), %eax\n"}) {
    for (bool access_first : {true, false}) {
      temp_dir dir;
      std::string text = access_first ? "\tnop\n" + (access + data) : data + "\t.text\n" + access;
      dir.write("x.s", text);
      tool_run run = run_quorvex({"-f", "elf32", "x.s"}, dir.path());
      std::string line = access_first ? "2" : "8";
      EXPECT_EQ(run.status, 255) << text << run.err;
      EXPECT_NE(run.err.find("FATAL: x.s:" + line + ": a @GOTOFF access to x, writable data of a COMDAT group: NASM "
                             "relocates it against this file's copy, not the one the linker keeps"),
                std::string::npos)
          << text << run.err;
      EXPECT_FALSE(dir.exists("x.asm"));
    }
  }
}

// What g++ -O2 writes on x86-64 for &typeid(S), a static local of an inline
// function, a vtable pointer and calls of an inline function and of a
// constructor's alias, used before their definitions.
const std::string X86_64_USES =
    "\t.text\n\t.globl\tuse\n\t.type\tuse, @function\nuse:\n"
    "\tleaq\t_ZTI1S(%rip), %rax\n"
    "\tmovl\t_ZZ1fvE1n(%rip), %eax\n"
    "\tleaq\t16+_ZTV1S(%rip), %rdx\n"
    "\tcall\t_Z1fv\n"
    "\tcall\t_ZN1SC1Ev\n"
    "\tret\n"
    "\t.section\t.text._Z1fv,\"axG\",@progbits,_Z1fv,comdat\n\t.weak\t_Z1fv\n\t.type\t_Z1fv, @function\n"
    "_Z1fv:\n\taddl\t$1, _ZZ1fvE1n(%rip)\n\tret\n"
    "\t.section\t.text._ZN1SC2Ev,\"axG\",@progbits,_ZN1SC5Ev,comdat\n\t.weak\t_ZN1SC2Ev\n"
    "\t.type\t_ZN1SC2Ev, @function\n_ZN1SC2Ev:\n\tret\n\t.weak\t_ZN1SC1Ev\n\t.set\t_ZN1SC1Ev,_ZN1SC2Ev\n"
    "\t.weak\t_ZZ1fvE1n\n\t.section\t.data._ZZ1fvE1n,\"awG\",@progbits,_ZZ1fvE1n,comdat\n"
    "\t.type\t_ZZ1fvE1n, @object\n\t.size\t_ZZ1fvE1n, 4\n_ZZ1fvE1n:\n\t.long\t5\n"
    "\t.weak\t_ZTI1S\n\t.section\t.data.rel.ro._ZTI1S,\"awG\",@progbits,_ZTI1S,comdat\n"
    "\t.type\t_ZTI1S, @object\n\t.size\t_ZTI1S, 8\n_ZTI1S:\n\t.quad\t0\n"
    "\t.weak\t_ZTV1S\n\t.section\t.data.rel.ro._ZTV1S,\"awG\",@progbits,_ZTV1S,comdat\n"
    "\t.type\t_ZTV1S, @object\n\t.size\t_ZTV1S, 24\n_ZTV1S:\n\t.quad\t0\n\t.quad\t_ZTI1S\n\t.quad\t_Z1fv\n";

// NASM's elf64 output relocates a %rip-relative field against a symbol it
// defines only with "wrt ..plt" (R_X86_64_PLT32, which ld resolves as gas's
// PC32), and only at the symbol's start: so a reference to a copy goes
// through the symbol, and one past the start of a read-only copy (a vtable's
// address point) reaches this file's copy, the same bytes.
TEST(ComdatCopies, OnElf64ARipRelativeReferenceToACopyGoesThroughTheSymbol) {
  temp_dir dir;
  std::vector<std::string> lines = convert_and_assemble(dir, X86_64_USES, "elf64");
  for (const char* line : {"lea rax, [rel _ZTI1S wrt ..plt]", "mov eax, [rel _ZZ1fvE1n wrt ..plt]",
                           "add dword [rel _ZZ1fvE1n wrt ..plt], 1", "lea rdx, [rel 16+_ZTV1S]",
                           "call _Z1fv wrt ..plt", "call _ZN1SC1Ev wrt ..plt", "dq _ZTI1S wrt ..sym",
                           "dq _Z1fv wrt ..sym"}) {
    EXPECT_TRUE(has_line(lines, line)) << line;
  }
  std::vector<std::string> relocations = readelf_lines(dir, "-r");
  for (const char* ending : {"R_X86_64_PLT32 0000000000000000 _ZTI1S - 4",
                             "R_X86_64_PLT32 0000000000000000 _ZZ1fvE1n - 4",
                             "R_X86_64_PLT32 0000000000000000 _ZZ1fvE1n - 5", "R_X86_64_PLT32 0000000000000000 _Z1fv - 4",
                             "R_X86_64_64 0000000000000000 _ZTI1S + 0", "R_X86_64_64 0000000000000000 _Z1fv + 0"}) {
    EXPECT_TRUE(has_ending(relocations, ending)) << ending;
  }
}

// An access past the start of writable group data ("s.b" of "inline S s")
// has no NASM form that reaches the linker's copy: refused at its line, also
// when the group comes after it.
TEST(ComdatCopies, OnElf64ARipRelativeAccessPastTheStartOfWritableGroupDataIsRefused) {
  const std::string data =
      "\t.weak\tx\n\t.section\t.data.x,\"awG\",@progbits,x,comdat\n\t.type\tx, @object\n\t.size\tx, 8\n"
      "x:\n\t.long\t5\n\t.long\t6\n";
  for (bool access_first : {true, false}) {
    temp_dir dir;
    const std::string access = "\tmovl\t4+x(%rip), %eax\n";
    std::string text = access_first ? "\tnop\n" + (access + data) : data + "\t.text\n" + access;
    dir.write("x.s", text);
    tool_run run = run_quorvex({"-f", "elf64", "x.s"}, dir.path());
    std::string line = access_first ? "2" : "9";
    EXPECT_EQ(run.status, 255) << text << run.err;
    EXPECT_NE(run.err.find("FATAL: x.s:" + line + ": a %rip-relative access past the start of x, writable data of "
                           "a COMDAT group: NASM relocates it against this file's copy, not the one the linker keeps"),
              std::string::npos)
        << text << run.err;
    EXPECT_FALSE(dir.exists("x.asm"));
  }
}

}  // namespace
}  // namespace quorvex::testing
