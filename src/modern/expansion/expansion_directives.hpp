// The directives the expansion itself reads, before the pass sees a
// statement: gas's conditional assembly, macros and repetitions.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvex::modern {

enum class expansion_kind : unsigned char {
  if_value,      // .if and .ifne, .ifeq, .ifge, ... : an absolute expression against 0
  if_defined,    // .ifdef, .ifndef, .ifnotdef
  if_same,       // .ifc, .ifnc: strings bare or in single quotes
  if_same_quoted,  // .ifeqs, .ifnes: strings in double quotes
  if_blank,      // .ifb, .ifnb
  elseif, otherwise, endif,
  macro, endm, exitm, purgem,
  rept, irp, irpc, endr,
};

// How a .if's test reads the value it gets: which outcome assembles.
enum expansion_test : int { nonzero, zero, at_least_zero, above_zero, at_most_zero, below_zero, holds, fails };

struct expansion_directive {
  std::string_view name;
  expansion_kind kind;
  int test = holds;
};

// Sorted by name. MRI's .elsec and .endc and gas's other spellings (.mexit,
// .rep, .irep, .irepc) mean what their neighbours mean.
inline constexpr std::array EXPANSION_DIRECTIVES = {
    expansion_directive{".else", expansion_kind::otherwise},
    expansion_directive{".elsec", expansion_kind::otherwise},
    expansion_directive{".elseif", expansion_kind::elseif, nonzero},
    expansion_directive{".endc", expansion_kind::endif},
    expansion_directive{".endif", expansion_kind::endif},
    expansion_directive{".endm", expansion_kind::endm},
    expansion_directive{".endr", expansion_kind::endr},
    expansion_directive{".exitm", expansion_kind::exitm},
    expansion_directive{".if", expansion_kind::if_value, nonzero},
    expansion_directive{".ifb", expansion_kind::if_blank, holds},
    expansion_directive{".ifc", expansion_kind::if_same, holds},
    expansion_directive{".ifdef", expansion_kind::if_defined, holds},
    expansion_directive{".ifeq", expansion_kind::if_value, zero},
    expansion_directive{".ifeqs", expansion_kind::if_same_quoted, holds},
    expansion_directive{".ifge", expansion_kind::if_value, at_least_zero},
    expansion_directive{".ifgt", expansion_kind::if_value, above_zero},
    expansion_directive{".ifle", expansion_kind::if_value, at_most_zero},
    expansion_directive{".iflt", expansion_kind::if_value, below_zero},
    expansion_directive{".ifnb", expansion_kind::if_blank, fails},
    expansion_directive{".ifnc", expansion_kind::if_same, fails},
    expansion_directive{".ifndef", expansion_kind::if_defined, fails},
    expansion_directive{".ifne", expansion_kind::if_value, nonzero},
    expansion_directive{".ifnes", expansion_kind::if_same_quoted, fails},
    expansion_directive{".ifnotdef", expansion_kind::if_defined, fails},
    expansion_directive{".irep", expansion_kind::irp},
    expansion_directive{".irepc", expansion_kind::irpc},
    expansion_directive{".irp", expansion_kind::irp},
    expansion_directive{".irpc", expansion_kind::irpc},
    expansion_directive{".macro", expansion_kind::macro},
    expansion_directive{".mexit", expansion_kind::exitm},
    expansion_directive{".purgem", expansion_kind::purgem},
    expansion_directive{".rep", expansion_kind::rept},
    expansion_directive{".rept", expansion_kind::rept},
};

static_assert(std::is_sorted(EXPANSION_DIRECTIVES.begin(), EXPANSION_DIRECTIVES.end(),
                             [](const expansion_directive& a, const expansion_directive& b) { return a.name < b.name; }));

// The characters after the '.' that one of them starts with, so that every
// other directive passes by on one look.
inline constexpr std::array<bool, 256> EXPANSION_SECOND_CHARACTERS = [] {
  std::array<bool, 256> second{};
  for (const expansion_directive& d : EXPANSION_DIRECTIVES) second[static_cast<unsigned char>(d.name[1])] = true;
  return second;
}();

inline const expansion_directive* find_expansion_directive(std::string_view name) {
  auto at = std::lower_bound(EXPANSION_DIRECTIVES.begin(), EXPANSION_DIRECTIVES.end(), name,
                             [](const expansion_directive& d, std::string_view wanted) { return d.name < wanted; });
  return at != EXPANSION_DIRECTIVES.end() && at->name == name ? &*at : nullptr;
}

}  // namespace quorvex::modern
