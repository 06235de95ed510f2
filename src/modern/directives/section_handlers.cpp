// The directives that choose the section the following statements go to.
#include <array>
#include <string>

#include "modern/text/arguments.hpp"
#include "modern/directives/directive_handlers.hpp"
#include "modern/core/directive_context.hpp"

namespace quorvex::modern {

namespace {

// Directive rows pass their section as an int that indexes this array, so the order is part of the
// contract: 0 is .text, 1 is .data, 2 is .bss.
constexpr std::array<std::string_view, 3> STANDARD_SECTIONS = {".text", ".data", ".bss"};

// ".section NAME[,"FLAGS"[,@TYPE[,...]]]" in its words; on COFF
// ".section NAME,"FLAGS",SELECTION,SYMBOL" for a COMDAT section.
section_request read_request(std::string_view arguments, const section_rules& rules) {
  section_request request;
  request.name = unquoted(next_argument(arguments));
  if (request.name.empty()) throw statement_error{"a section without a name"};
  // A bare name returns before has_flags is set, which keeps ".section x" apart from ".section
  // x,"""; the second gives flags, though empty ones.
  if (arguments.empty()) return request;
  std::string_view flags = next_argument(arguments);
  if (flags.size() < 2 || flags.front() != '"' || flags.back() != '"') {
    throw statement_error{"section flags that are not a quoted string"};
  }
  request.has_flags = true;
  request.flags = unquoted(flags);
  std::string_view type = next_argument(arguments);
  // The third word may be a COMDAT selection or a section type, and the format's rules decide
  // which, so the lookup comes before the word is read as a type.
  if (const comdat_row* selection = find_comdat_selection(rules, type)) {
    // The symbol has to be there, but its text is not kept in the request.
    if (next_argument(arguments).empty()) throw statement_error{"a COMDAT section without its symbol"};
    request.comdat = selection->one_of_copies;
    request.link_once = true;
    return request;
  }
  // "@nobits", "%nobits" and a quoted "nobits" all end up as the same word in request.type.
  if (!type.empty() && (type.front() == '@' || type.front() == '%')) type.remove_prefix(1);
  request.type = unquoted(type);
  // What follows (an entry size, a group name and "comdat") NASM cannot say.
  return request;
}

}  // namespace

void standard_section_switch(directive_context& p, std::string_view arguments, int section) {
  if (!arguments.empty()) throw statement_error{"a numbered subsection, which NASM cannot order"};
  p.sections().switch_to(section_named(STANDARD_SECTIONS[static_cast<std::size_t>(section)]), p.out());
}

void section_switch(directive_context& p, std::string_view arguments, int) { p.sections().switch_to(read_request(arguments, *p.format().family->sections), p.out()); }

void push_section(directive_context& p, std::string_view arguments, int) { p.sections().push(read_request(arguments, *p.format().family->sections), p.out()); }

void pop_section(directive_context& p, std::string_view, int) { p.sections().pop(p.out()); }

void previous_section(directive_context& p, std::string_view, int) { p.sections().previous(p.out()); }

void no_effect(directive_context&, std::string_view, int) {}

// The name comes from the statement in the context, not from the parameters, so code_width can
// call this for its own refusal and still report the directive the user wrote.
void not_expressible(directive_context& p, std::string_view, int) {
  std::string_view statement = p.statement();
  throw statement_error{"\"" + std::string(statement.substr(0, statement.find_first_of(" \t"))) +
                        "\", which NASM cannot express"};
}

// A width equal to the machine's own produces no output; any other is refused, since the whole
// output has one width.
void code_width(directive_context& p, std::string_view arguments, int bits) {
  if (p.format().machine->bits != bits) not_expressible(p, arguments, bits);
}

}  // namespace quorvex::modern
