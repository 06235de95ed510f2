// The bytes gas pads code with when it aligns it, one row per length, each
// with the machines that write it. gas fills a padding no row spans with the
// longest row repeated and then the row of what is left; over a length it
// first jumps over the rest (a short jump, 0xEB and the length of the rest,
// or from 130 bytes a near one, 0xE9 and four bytes of it). The rows are held
// against gas's objects for every length up to 255 (`as --32` and `as --64`:
// `.p2align 8` after 1 to 255 bytes of code).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "x86/machine.hpp"

namespace quorvex::x86 {

inline constexpr int LONGEST_NO_OP = 11;

struct no_op_row {
  machines on;
  int length;
  std::array<std::uint8_t, LONGEST_NO_OP> bytes;  // the first `length` of them
};

inline constexpr no_op_row NO_OP_ROWS[] = {
    {on_i386, 1, {0x90}},                                     // nop
    {on_i386, 2, {0x66, 0x90}},                               // xchg %ax, %ax
    {on_i386, 3, {0x8d, 0x76, 0x00}},                         // lea 0(%esi), %esi
    {on_i386, 4, {0x8d, 0x74, 0x26, 0x00}},                   // lea 0(%esi,%eiz,1), %esi
    {on_i386, 5, {0x8d, 0x74, 0x26, 0x00, 0x90}},             // the 4-byte lea, nop
    {on_i386, 6, {0x8d, 0xb6, 0x00, 0x00, 0x00, 0x00}},       // lea 0L(%esi), %esi
    {on_i386, 7, {0x8d, 0xb4, 0x26, 0x00, 0x00, 0x00, 0x00}}, // lea 0L(%esi,%eiz,1), %esi
    {on_x86_64, 1, {0x90}},                                   // nop
    {on_x86_64, 2, {0x66, 0x90}},                             // xchg %ax, %ax
    {on_x86_64, 3, {0x0f, 0x1f, 0x00}},                       // nopl (%rax)
    {on_x86_64, 4, {0x0f, 0x1f, 0x40, 0x00}},                 // nopl 0(%rax)
    {on_x86_64, 5, {0x0f, 0x1f, 0x44, 0x00, 0x00}},           // nopl 0(%rax,%rax,1)
    {on_x86_64, 6, {0x66, 0x0f, 0x1f, 0x44, 0x00, 0x00}},     // nopw 0(%rax,%rax,1)
    {on_x86_64, 7, {0x0f, 0x1f, 0x80, 0x00, 0x00, 0x00, 0x00}},  // nopl 0L(%rax)
    {on_x86_64, 8, {0x0f, 0x1f, 0x84, 0x00, 0x00, 0x00, 0x00, 0x00}},  // nopl 0L(%rax,%rax,1)
    {on_x86_64, 9, {0x66, 0x0f, 0x1f, 0x84, 0x00, 0x00, 0x00, 0x00, 0x00}},  // nopw 0L(%rax,%rax,1)
    {on_x86_64, 10, {0x66, 0x2e, 0x0f, 0x1f, 0x84, 0x00, 0x00, 0x00, 0x00, 0x00}},  // nopw %cs:0L(%rax,%rax,1)
    {on_x86_64, 11, {0x66, 0x66, 0x2e, 0x0f, 0x1f, 0x84, 0x00, 0x00, 0x00, 0x00, 0x00}},  // data16 nopw %cs:...
};

// What a machine does with a padding longer than its rows.
struct long_padding_row {
  machines on;
  int jump_over_above;  // a longer padding starts with a jump over the rest
  int near_jump_from;   // from this length the jump is a near one
  std::uint8_t short_jump = 0xeb;
  std::uint8_t near_jump = 0xe9;
};

inline constexpr long_padding_row LONG_PADDING_ROWS[] = {
    {on_i386, 20, 130},
    {on_x86_64, 87, 130},
};

// The no-op of exactly `length` bytes on machine m, or null when none.
constexpr const no_op_row* no_op(const machine& m, int length) {
  for (const no_op_row& row : NO_OP_ROWS) {
    if (has(row.on, m) && row.length == length) return &row;
  }
  return nullptr;
}

// The longest no-op of machine m (its length 0 when it has none).
constexpr int longest_no_op(const machine& m) {
  int longest = 0;
  for (const no_op_row& row : NO_OP_ROWS) {
    if (has(row.on, m) && row.length > longest) longest = row.length;
  }
  return longest;
}

constexpr std::optional<long_padding_row> long_padding(const machine& m) {
  for (const long_padding_row& row : LONG_PADDING_ROWS) {
    if (has(row.on, m)) return row;
  }
  return std::nullopt;
}

// Every padding up to the longest no-op has a row of its own length.
constexpr bool has_every_length(const machine& m) {
  for (int length = 1; length <= longest_no_op(m); ++length) {
    bool found = false;
    for (const no_op_row& row : NO_OP_ROWS) found = found || (has(row.on, m) && row.length == length);
    if (!found) return false;
  }
  return true;
}
static_assert(has_every_length(I386) && long_padding(I386).has_value());
static_assert(has_every_length(X86_64) && long_padding(X86_64).has_value());

}  // namespace quorvex::x86
