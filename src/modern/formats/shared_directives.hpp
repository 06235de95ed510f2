// The directive rows every family shares: gas's data, symbol and section
// directives that mean the same on ELF and COFF, the ones the modes refuse,
// that stop the run or only speak, and the lines they drop. Each family merges
// them with its own rows (format_tables.hpp's merged_rows); a directive in no
// row is one gas does not know either.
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
    // The expansion (src/modern/expansion) reads these where a statement
    // starts; after a label on its line one reaches the pass.
    untranslated(".macro", after_label), untranslated(".endm", after_label), untranslated(".exitm", after_label),
    untranslated(".mexit", after_label), untranslated(".purgem", after_label),
    untranslated(".rept", after_label), untranslated(".rep", after_label), untranslated(".endr", after_label),
    untranslated(".irp", after_label), untranslated(".irep", after_label), untranslated(".irpc", after_label),
    untranslated(".irepc", after_label),
    untranslated(".if", after_label),
    untranslated(".ifb", after_label), untranslated(".ifc", after_label),
    untranslated(".ifdef", after_label), untranslated(".ifeq", after_label),
    untranslated(".ifeqs", after_label), untranslated(".ifge", after_label),
    untranslated(".ifgt", after_label), untranslated(".ifle", after_label),
    untranslated(".iflt", after_label), untranslated(".ifnb", after_label),
    untranslated(".ifnc", after_label), untranslated(".ifndef", after_label),
    untranslated(".ifne", after_label), untranslated(".ifnes", after_label),
    untranslated(".ifnotdef", after_label), untranslated(".else", after_label),
    untranslated(".elsec", after_label), untranslated(".elseif", after_label),
    untranslated(".endif", after_label), untranslated(".endc", after_label),
    // gas's other macro syntax ('&' names, '%' values, '<>' strings).
    untranslated(".altmacro", alternate_macro_syntax), untranslated(".noaltmacro", alternate_macro_syntax),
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
    untranslated(".p2alignl"), untranslated(".reloc"), untranslated(".stabs"),
    untranslated(".stabn"), untranslated(".stabd"), untranslated(".xstabs"), untranslated(".bundle_align_mode"),
    untranslated(".bundle_lock"), untranslated(".bundle_unlock"),
    // Symbols and sections.
    untranslated(".eqv"), untranslated(".weakref"), untranslated(".lsym"), untranslated(".desc"),
    untranslated(".common"), untranslated(".common.s"), untranslated(".xcom"), untranslated(".xdef"),
    untranslated(".largecomm"), untranslated(".func"), untranslated(".endfunc"), untranslated(".struct"),
    untranslated(".offset"), untranslated(".sect"), untranslated(".sect.s"), untranslated(".section.s"),
    untranslated(".line"), untranslated(".linefile"),
    // The mode of the input: instruction set, syntax, checks, the input's end.
    untranslated(".arch"), untranslated(".intel_mnemonic"),
    untranslated(".att_mnemonic"), untranslated(".mri"), untranslated("..mri"),
    untranslated(".end"), untranslated(".print"),
    untranslated(".intel_syntax", intel_syntax), untranslated(".code16", sixteen_bit_code),
    untranslated(".code16gcc", sixteen_bit_code_with_32_bit_stack),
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
    // What gas checks of the input and warns of, or refuses: the object of a
    // file it takes is the same without them. (%eiz, which .allow_index_reg
    // lets through, is no register the mode writes.)
    row(".allow_index_reg", directive_effect::symbol, no_effect),
    row(".disallow_index_reg", directive_effect::symbol, no_effect),
    row(".sse_check", directive_effect::symbol, no_effect),
    row(".operand_check", directive_effect::symbol, no_effect),
};

// The listing's directives, which change nothing in the object: dropped and
// counted as the family's dropped kind number kind.
constexpr std::array<directive_row, 17> listing_rows(int kind) {
  return {drop(".eject", kind), drop(".format", kind), drop(".lflags", kind), drop(".list", kind),
          drop(".llen", kind),  drop(".name", kind),   drop(".noformat", kind), drop(".nolist", kind),
          drop(".nopage", kind), drop(".page", kind),  drop(".plen", kind),   drop(".psize", kind),
          drop(".sbttl", kind), drop(".spc", kind),    drop(".title", kind),  drop(".ttl", kind),
          drop(".xref", kind)};
}

// The numbers of the dropped kinds the shared rows count, in the family's list.
// (Each family has its own .cfi_ row: ELF writes the frames, COFF drops them.)
struct shared_dropped_kinds {
  int file_name, ident, loc, addrsig, listing;
};

// Directives that write, define or switch alike on every family.
constexpr std::array<directive_row, 49> common_rows(shared_dropped_kinds kinds) {
  using enum directive_effect;
  return {
      row(".2byte", data, integer_data, 2),
      row(".4byte", data, integer_data, 4),
      row(".8byte", data, integer_data, 8),
      drop(".addrsig", kinds.addrsig, true),
      row(".align", data, alignment, in_bytes),
      row(".ascii", data, string_data, unterminated),
      row(".att_syntax", symbol, att_syntax),
      row(".asciz", data, string_data, zero_terminated),
      row(".balign", data, alignment, in_bytes),
      row(".bss", section, standard_section_switch, bss_section),
      row(".byte", data, integer_data, 1),
      row(".code32", symbol, code_width, 32),
      row(".code64", symbol, code_width, 64),
      row(".data", section, standard_section_switch, data_section),
      row(".double", data, float_data, 8),
      row(".equ", symbol, set_symbol),
      row(".equiv", symbol, set_symbol, set_once),
      drop(".file", kinds.file_name),
      row(".fill", data, fill_data),
      row(".float", data, float_data, 4),
      row(".global", symbol, symbol_list, make_global),
      row(".globl", symbol, symbol_list, make_global),
      drop(".ident", kinds.ident),
      row(".incbin", data, include_binary),
      row(".include", input, include_source),
      row(".int", data, integer_data, 4),
      row(".lcomm", symbol, local_common_symbol),
      drop(".loc", kinds.loc),
      drop(".loc_mark_labels", kinds.loc),
      row(".long", data, integer_data, 4),
      row(".org", data, org_data),
      row(".p2align", data, alignment, as_power_of_two),
      row(".popsection", section, pop_section),
      row(".previous", section, previous_section),
      row(".pushsection", section, push_section),
      row(".quad", data, integer_data, 8),
      row(".section", section, section_switch),
      row(".set", symbol, set_symbol),
      row(".short", data, integer_data, 2),
      row(".single", data, float_data, 4),
      row(".skip", data, space_data),
      row(".sleb128", data, leb128_data, signed_leb),
      row(".space", data, space_data),
      row(".string", data, string_data, zero_terminated),
      row(".text", section, standard_section_switch, text_section),
      row(".uleb128", data, leb128_data, unsigned_leb),
      row(".value", data, integer_data, 2),
      row(".word", data, integer_data, 2),
      row(".zero", data, space_data),
  };
}

// Every shared row, sorted by name, with the family's numbers for its dropped kinds.
constexpr auto shared_directive_rows(shared_dropped_kinds kinds) {
  return merged_rows(common_rows(kinds), SHARED_REFUSED_ROWS, listing_rows(kinds.listing));
}

}  // namespace quorvex::modern
