// .eh_frame as the pass writes it: the advance forms the pass's bounds
// prove are written as they stand, the rest left to NASM one "times" line per
// form the distance may need (never the six-bit form unguarded where the
// distance may exceed it); CIEs written before their first FDE.
#include <gtest/gtest.h>

#include <string>

#include "modern/formats/format_registry.hpp"
#include "support/modern_convert.hpp"

namespace quorvex::modern {
namespace {

std::string eh_frame(const std::string& body) {
  testing::modern_conversion result =
      testing::convert_modern(".text\n.cfi_startproc\n" + body + ".cfi_endproc\n", ELF32);
  EXPECT_EQ(result.fatal_status, 0) << result.messages;
  std::size_t at = result.text.find("section .eh_frame progbits alloc noexec nowrite align=4\n");
  EXPECT_NE(at, std::string::npos) << result.text;
  return at == std::string::npos ? std::string() : result.text.substr(at);
}

#define CFA_8 ".cfi_def_cfa_offset 8\n"

struct advance_case {
  std::string body;  // after .cfi_startproc, with a .cfi_def_cfa_offset 8
  std::string written;
  bool open;  // a form left to NASM: the FDE's length too
};

TEST(FrameText, AdvancesTakeTheFormTheBoundsProveElseOneLinePerForm) {
  const advance_case cases[] = {
      {"nop\n" CFA_8, "db 64+(??2-??1), 14, 8", false},
      {".skip 63, 0x90\n" CFA_8, "db 64+(??2-??1), 14, 8", false},
      {".skip 64, 0x90\n" CFA_8, "db 2, (??2-??1)&255, 14, 8", false},
      {".skip 256, 0x90\n" CFA_8, "db 3, (??2-??1)&255, ((??2-??1)>>8)&255, 14, 8", false},
      // 61 to 64 bytes: the six-bit form or advance_loc1, as NASM sizes a
      // jump that may reach its target short or not (123 to 130 bytes on).
      {"jmp .L1\n.skip 59, 0x90\n" CFA_8 ".skip 64, 0x90\n.p2align 3\n.L1:\n",
       "times ((??2-??1)>0 && (??2-??1)<=63) db 64+(??2-??1)\n"
       "times ((??2-??1)>63 && (??2-??1)<=255) db 2, (??2-??1)&255\n"
       "db 14, 8\n",
       true},
      // Data of a size the pass does not know: every form, and none for 0.
      {".skip n\n" CFA_8,
       "times ((??2-??1)>0 && (??2-??1)<=63) db 64+(??2-??1)\n"
       "times ((??2-??1)>63 && (??2-??1)<=255) db 2, (??2-??1)&255\n"
       "times ((??2-??1)>255 && (??2-??1)<=65535) db 3, (??2-??1)&255, ((??2-??1)>>8)&255\n"
       "times ((??2-??1)>65535) db 4, (??2-??1)&255, ((??2-??1)>>8)&255, ((??2-??1)>>16)&255, ((??2-??1)>>24)&255\n"
       "db 14, 8\n",
       true},
  };
  for (const advance_case& c : cases) {
    std::string text = eh_frame(".set n, 3\n" + c.body);
    EXPECT_NE(text.find(c.written), std::string::npos) << c.body << text;
    EXPECT_EQ(text.find("align 4, db 0\n") != std::string::npos, c.open) << c.body << text;
  }
}

TEST(FrameText, DirectivesAtOnePlaceShareItsLabel) {
  testing::modern_conversion result = testing::convert_modern(
      ".cfi_startproc\n.cfi_def_cfa_offset 8\n.cfi_offset 5, -8\nf:\n.cfi_def_cfa_register 5\nret\n"
      ".cfi_endproc\n",
      ELF32);
  ASSERT_EQ(result.fatal_status, 0) << result.messages;
  EXPECT_EQ(result.text.find("??1:\n\n\nf:\n\nret\n??2:\n"), 0u) << result.text;
  // All three at the start: the CIE holds them, the FDE nothing.
  EXPECT_NE(result.text.find("db 1, \"zR\", 0, 1, 124, 8, 1, 27, 12, 4, 4, 136, 1, 14, 8, 133, 2, 13, 5\n"
                             "dd 16, $+4-??3\ndd ??1-$\ndd ??2-??1\ndb 0\ndb 0, 0, 0\n"),
            std::string::npos)
      << result.text;
}

}  // namespace
}  // namespace quorvex::modern
