#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modern/instruction/instruction_text.hpp"
#include "modern/instruction/instruction_cache.hpp"
#include "support/recording_context.hpp"

namespace quorvex::modern {
namespace {

using testing::recording_context;

// What one statement becomes: its text and the names noted, or the refusal.
struct translation {
  std::string text;
  std::vector<std::string> used;
  std::string refusal;
  bool operator==(const translation&) const = default;
};

translation directly(const std::string& statement) {
  recording_context ctx;
  nasm_text out;
  written_instruction written;
  try {
    append_instruction(statement, ctx, out, written);
  } catch (const statement_error& error) {
    return {"", ctx.used, error.reason};
  }
  return {std::string(out.view()), ctx.used, ""};
}

translation through(instruction_cache& cache, const std::string& statement) {
  recording_context ctx;
  nasm_text out;
  out += "?L1: ";  // what a label before it left
  written_instruction written;
  try {
    cache.append(statement, ctx, out, written);
  } catch (const statement_error& error) {
    return {"", ctx.used, error.reason};
  }
  return {std::string(out.view().substr(5)), ctx.used, ""};
}

// Each statement, met once and again (from a copy, so no view of the first
// reaches the second), reads as it does without the cache.
TEST(ModernInstructionCache, AStatementMetAgainIsWrittenAndNotedAsTheFirstTime) {
  const std::vector<std::string> statements = {
      "movl %eax, (%esp)", "call printf@PLT", "movl .LC0@GOTOFF(%ebx), %eax", "leal a+b-c+d(%ebx), %eax",
      "movl %eax, x", "movl x, %eax", "jmp .L5", "rep stosl", "lock incl counter", "fadd %st(0), %st",
      "addl $_GLOBAL_OFFSET_TABLE_, %ebx", "movl %eax, %gs:x@ntpoff", "movl %eax", "frobl %eax, %ebx",
      "vpinsrd $1, %edx, %xmm0, %xmm0", "movl " + std::string(60, 'y') + ", %eax", "",
  };
  instruction_cache cache;
  for (int round = 0; round < 3; ++round) {
    for (const std::string& statement : statements) {
      std::string copy = statement;
      EXPECT_EQ(through(cache, copy), directly(statement)) << statement << " (round " << round << ")";
    }
  }
}

// More statements than slots: each slot is taken over many times, and every
// statement still reads as it does without the cache.
TEST(ModernInstructionCache, SlotsTakenOverKeepNoStaleTranslation) {
  std::vector<std::string> statements;
  for (int n = 0; n < 20000; ++n) {
    statements.push_back("movl $" + std::to_string(n) + ", v" + std::to_string(n % 97));
  }
  instruction_cache cache;
  for (int round = 0; round < 2; ++round) {
    for (const std::string& statement : statements) {
      ASSERT_EQ(through(cache, statement), directly(statement)) << statement;
    }
  }
}

}  // namespace
}  // namespace quorvex::modern
