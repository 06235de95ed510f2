// The handlers the families' directive tables point at. Each takes the text
// after the directive's name and its row's parameter, and appends NASM lines
// to the context's output.
#pragma once

#include <string_view>

namespace quorvex::modern {

class directive_context;

// Parameters of the data handlers.
enum string_terminator : int { unterminated = 0, zero_terminated = 1 };
enum alignment_unit : int { in_bytes = 0, as_power_of_two = 1 };
enum leb128_sign : int { unsigned_leb = 0, signed_leb = 1 };
// Which of the three sections every object has (.text, .data, .bss).
enum standard_section : int { text_section = 0, data_section = 1, bss_section = 2 };
// The symbol directives that set one fact on each name of a list.
enum symbol_fact : int { make_global, make_local, make_weak, make_hidden, make_internal, make_protected };
// Whether a name's value may be set again (.set, .equ, =) or only once (.equiv).
enum value_setting : int { settable_again = 0, set_once = 1 };

// .byte, .short, .long, .quad: the parameter is the width in bytes.
void integer_data(directive_context& p, std::string_view arguments, int width);
// .ascii, .string, .asciz.
void string_data(directive_context& p, std::string_view arguments, int terminator);
// .zero N, .space/.skip N[,FILL].
void space_data(directive_context& p, std::string_view arguments, int unused);
// .fill REPEAT[,SIZE[,VALUE]].
void fill_data(directive_context& p, std::string_view arguments, int unused);
void org_data(directive_context& p, std::string_view arguments, int unused);
// .float, .single, .double: the parameter is the width in bytes.
void float_data(directive_context& p, std::string_view arguments, int width);
// .uleb128, .sleb128.
void leb128_data(directive_context& p, std::string_view arguments, int sign);
// .align, .balign, .p2align.
void alignment(directive_context& p, std::string_view arguments, int unit);

// .globl, .local, .weak, .hidden, .internal, .protected.
void symbol_list(directive_context& p, std::string_view arguments, int fact);
// .type NAME, TYPE.
void symbol_type_directive(directive_context& p, std::string_view arguments, int unused);
// .size NAME, EXPR.
void symbol_size(directive_context& p, std::string_view arguments, int unused);
// .comm NAME, SIZE[, ALIGN]; .lcomm NAME, SIZE[, ALIGN].
void common_symbol(directive_context& p, std::string_view arguments, int unused);
void local_common_symbol(directive_context& p, std::string_view arguments, int unused);
// .set, .equ, .equiv and NAME = EXPR.
void set_symbol(directive_context& p, std::string_view arguments, int setting);

// .text, .data, .bss.
void standard_section_switch(directive_context& p, std::string_view arguments, int section);
// .section, .pushsection.
void section_switch(directive_context& p, std::string_view arguments, int unused);
void push_section(directive_context& p, std::string_view arguments, int unused);
// .popsection, .previous.
void pop_section(directive_context& p, std::string_view arguments, int unused);
void previous_section(directive_context& p, std::string_view arguments, int unused);

// .err, .abort, .error "TEXT": the run stops with gas's message.
enum stop_kind : int { stop_err, stop_abort, stop_error };
void stop_directive(directive_context& p, std::string_view arguments, int kind);
// .warning "TEXT": a warning with the text.
void warning_directive(directive_context& p, std::string_view arguments, int unused);
// .fail VALUE: gas's error below 500, its warning from 500 on.
void fail_directive(directive_context& p, std::string_view arguments, int unused);

// .include "FILE": the file read in place (directive_context::include_file).
void include_source(directive_context& p, std::string_view arguments, int unused);
// .incbin "FILE"[,SKIP[,COUNT]]: NASM's incbin of the file gas finds.
void include_binary(directive_context& p, std::string_view arguments, int unused);
// .att_syntax [prefix]: the syntax the mode reads, so nothing to do.
void att_syntax(directive_context& p, std::string_view arguments, int unused);

// Why a directive is refused, a refused row's parameter.
enum refusal_reason : int {
  alternate_macro_syntax,
  after_label,
  intel_syntax,
  sixteen_bit_code,
  sixteen_bit_code_with_32_bit_stack,
  not_translated
};
// A directive the mode does not translate: fatal, with the reason.
void refused_directive(directive_context& p, std::string_view arguments, int reason);

// A directive that states what NASM already does (.code32): nothing to write.
void no_effect(directive_context& p, std::string_view arguments, int unused);
// A directive with no NASM equivalent that would change the object: fatal.
void not_expressible(directive_context& p, std::string_view arguments, int unused);
// .code32, .code64: nothing to write on the machine whose code is that wide
// (the parameter), fatal on the other.
void code_width(directive_context& p, std::string_view arguments, int bits);

}  // namespace quorvex::modern
