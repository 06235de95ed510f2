// The directive rows every format shares: gas's directives that the modes
// refuse, that stop the run or only speak, and the listing directives they
// drop. Each format merges them with its own rows (format_tables.hpp's
// merged_rows); a directive in no row is one gas does not know either.
#pragma once

#include <array>

#include "modern/directives/directive_handlers.hpp"
#include "modern/core/format_tables.hpp"

namespace quorvex::modern {

inline constexpr directive_row untranslated(std::string_view name, int reason = not_translated) {
  return refuse(name, refused_directive, reason);
}

// Directives that may write bytes, define symbols or change the section or
// the mode, and that neither format translates, as gas's manual lists them.
inline constexpr std::array SHARED_REFUSED_ROWS = {
    untranslated(".include", reads_another_file), untranslated(".incbin", reads_another_file),
    // The macro language and repetitions: a .macro body must never come out as code.
    untranslated(".macro", expands_text), untranslated(".endm", expands_text), untranslated(".exitm", expands_text),
    untranslated(".mexit", expands_text), untranslated(".purgem", expands_text),
    untranslated(".altmacro", expands_text), untranslated(".noaltmacro", expands_text),
    untranslated(".rept", expands_text), untranslated(".rep", expands_text), untranslated(".endr", expands_text),
    untranslated(".irp", expands_text), untranslated(".irep", expands_text), untranslated(".irpc", expands_text),
    untranslated(".irepc", expands_text),
    // Conditional assembly, gas's and MRI's spellings.
    untranslated(".if", assembles_conditionally),
    untranslated(".ifb", assembles_conditionally), untranslated(".ifc", assembles_conditionally),
    untranslated(".ifdef", assembles_conditionally), untranslated(".ifeq", assembles_conditionally),
    untranslated(".ifeqs", assembles_conditionally), untranslated(".ifge", assembles_conditionally),
    untranslated(".ifgt", assembles_conditionally), untranslated(".ifle", assembles_conditionally),
    untranslated(".iflt", assembles_conditionally), untranslated(".ifnb", assembles_conditionally),
    untranslated(".ifnc", assembles_conditionally), untranslated(".ifndef", assembles_conditionally),
    untranslated(".ifne", assembles_conditionally), untranslated(".ifnes", assembles_conditionally),
    untranslated(".ifnotdef", assembles_conditionally), untranslated(".else", assembles_conditionally),
    untranslated(".elsec", assembles_conditionally), untranslated(".elseif", assembles_conditionally),
    untranslated(".endif", assembles_conditionally), untranslated(".endc", assembles_conditionally),
    // Data: other widths, fills and padding, a moved location counter.
    untranslated(".octa"), untranslated(".hword"), untranslated(".slong"), untranslated(".dc"),
    untranslated(".dc.a"), untranslated(".dc.b"), untranslated(".dc.d"), untranslated(".dc.l"),
    untranslated(".dc.s"), untranslated(".dc.w"), untranslated(".dc.x"), untranslated(".dcb"),
    untranslated(".dcb.b"), untranslated(".dcb.d"), untranslated(".dcb.l"), untranslated(".dcb.s"),
    untranslated(".dcb.w"), untranslated(".dcb.x"), untranslated(".ds"), untranslated(".ds.b"),
    untranslated(".ds.d"), untranslated(".ds.l"), untranslated(".ds.p"), untranslated(".ds.s"),
    untranslated(".ds.w"), untranslated(".ds.x"), untranslated(".string8"), untranslated(".string16"),
    untranslated(".string32"), untranslated(".string64"), untranslated(".tfloat"), untranslated(".hfloat"),
    untranslated(".bfloat16"), untranslated(".ffloat"), untranslated(".dfloat"), untranslated(".nop"),
    untranslated(".nops"), untranslated(".balignw"), untranslated(".balignl"), untranslated(".p2alignw"),
    untranslated(".p2alignl"), untranslated(".org"), untranslated(".reloc"), untranslated(".stabs"),
    untranslated(".stabn"), untranslated(".stabd"), untranslated(".xstabs"), untranslated(".bundle_align_mode"),
    untranslated(".bundle_lock"), untranslated(".bundle_unlock"),
    // Symbols and sections.
    untranslated(".eqv"), untranslated(".weakref"), untranslated(".lsym"), untranslated(".desc"),
    untranslated(".common"), untranslated(".common.s"), untranslated(".xcom"), untranslated(".xdef"),
    untranslated(".largecomm"), untranslated(".func"), untranslated(".endfunc"), untranslated(".struct"),
    untranslated(".offset"), untranslated(".sect"), untranslated(".sect.s"), untranslated(".section.s"),
    untranslated(".line"), untranslated(".linefile"),
    // The mode of the input: instruction set, syntax, checks, the input's end.
    untranslated(".code64"), untranslated(".arch"), untranslated(".att_syntax"), untranslated(".intel_mnemonic"),
    untranslated(".att_mnemonic"), untranslated(".allow_index_reg"), untranslated(".disallow_index_reg"),
    untranslated(".sse_check"), untranslated(".operand_check"), untranslated(".mri"), untranslated("..mri"),
    untranslated(".end"), untranslated(".print"),
    // gas's own stops and warnings.
    row(".err", directive_effect::refused, stop_directive, stop_err),
    row(".abort", directive_effect::refused, stop_directive, stop_abort),
    row(".error", directive_effect::refused, stop_directive, stop_error),
    row(".fail", directive_effect::refused, fail_directive),
    row(".warning", directive_effect::refused, warning_directive),
    // What gas reads and ignores.
    row(".extern", directive_effect::symbol, no_effect), row(".debug", directive_effect::symbol, no_effect),
    row(".optim", directive_effect::symbol, no_effect), row(".noopt", directive_effect::symbol, no_effect),
    row(".this_GCC_requires_the_GNU_assembler", directive_effect::symbol, no_effect),
    row(".this_gcc_requires_the_gnu_assembler", directive_effect::symbol, no_effect),
};

// The listing's directives, which change nothing in the object: dropped and
// counted as the format's dropped kind number kind.
constexpr std::array<directive_row, 17> listing_rows(int kind) {
  return {drop(".eject", kind), drop(".format", kind), drop(".lflags", kind), drop(".list", kind),
          drop(".llen", kind),  drop(".name", kind),   drop(".noformat", kind), drop(".nolist", kind),
          drop(".nopage", kind), drop(".page", kind),  drop(".plen", kind),   drop(".psize", kind),
          drop(".sbttl", kind), drop(".spc", kind),    drop(".title", kind),  drop(".ttl", kind),
          drop(".xref", kind)};
}

}  // namespace quorvex::modern
