/*
 * Carries out gas's conditionals, macros and repetitions on a stream of statements and passes the
 * remaining ones to target_. Statements come in through take, which stores them while a body is
 * open and otherwise sorts them into conditionals, skipped text, directives, macro calls and plain
 * text. Running a body means feeding its statements back to take, so nested constructs work by
 * recursion. Each run lies between enter and leave, and its size is charged by count. A .exitm
 * only raises exiting_, which the loops watch and leave clears.
 */
#include "modern/expansion/expander.hpp"

#include <utility>

#include "modern/text/gas_characters.hpp"
#include "modern/text/statement_error.hpp"
#include "modern/text/statement_reader.hpp"

namespace quorvex::modern {

namespace {

// The statement's first word (up to a blank) and the text after it.
struct split_statement {
  std::string_view word;
  std::string_view rest;
};

// Both parts are views into statement and live no longer than its text; a statement of one word
// gives an empty rest.
split_statement split(std::string_view statement) {
  std::size_t end = 0;
  while (end < statement.size() && !is_blank(statement[end])) ++end;
  return {statement.substr(0, end), without_leading_blanks(statement.substr(end))};
}

std::string lower_case(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
  }
  return lower;
}

// One string of .ifc, up to a comma (the first) or the end (the second),
// blanks around it cut. gas's reader takes a single quote for a character
// constant on this target before .ifc sees it, so a quoted one is refused.
std::string_view mri_string(std::string_view& text, bool first) {
  // Only the first string ends at a comma, so ".ifc a,b,c" compares "a" with "b,c".
  std::size_t end = first ? text.find(',') : text.size();
  if (end == std::string_view::npos) end = text.size();
  std::string_view value = trimmed(text.substr(0, end));
  if (value.starts_with('\'')) throw statement_error{"a string in single quotes, which gas reads as a character constant"};
  // The comma stays in text for the caller, which can then tell a missing second string from an
  // empty one.
  text = text.substr(end);
  return value;
}

// One string of .ifeqs: in double quotes, compared as it is written.
std::string_view quoted_string(std::string_view& text) {
  text = without_leading_blanks(text);
  if (text.empty() || text.front() != '"') throw statement_error{"a string in double quotes expected"};
  std::size_t at = 1;
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  // The step of 2 over a backslash can land one past the end, so the test is >= and not ==.
  if (at >= text.size()) throw statement_error{"a string in double quotes that does not end"};
  std::string_view value = text.substr(1, at - 1);
  text = without_leading_blanks(text.substr(at + 1));
  return value;
}

std::int64_t constant(std::string_view expression, const absolute_names& names, const char* what) {
  std::optional<std::int64_t> value = absolute_value(expression, names);
  if (!value) {
    std::string reason = what;
    reason += " that is not a constant at this point of the file: \"";
    reason += expression;
    reason += '"';
    throw statement_error{std::move(reason)};
  }
  return *value;
}

}  // namespace

void expander::take(std::string_view statement, long line) {
  // This comes before all else: a conditional or a call inside a body must be stored as text and
  // acted on when the body runs, not while it is read.
  if (body_ != body_kind::none) return collect(statement, line);
  split_statement parts = split(statement);
  const expansion_directive* d = parts.word.size() > 1 && parts.word.front() == '.'
                                     ? find_expansion_directive(parts.word)
                                     : nullptr;
  // The comparison relies on the enum's order, with the conditional kinds up to endif and the
  // others after it. Conditionals are handled before the live() test, because a skipped branch
  // must still count its inner .if and .endif to find its own end.
  if (d != nullptr && d->kind <= expansion_kind::endif) return conditional(*d, parts.rest, line);
  // In skipped text a .macro or .rept opens no body, so the lines up to its .endm or .endr pass
  // through here one by one and are dropped as well.
  if (!conditions_.live()) return;
  if (d != nullptr) return directive(*d, parts.rest, line);
  if (!macros_.empty()) {
    std::size_t end = 0;
    while (end < statement.size() && is_symbol_char(statement[end])) ++end;
    // A name must be followed by a blank or the end: "foo" and "foo 1,2" can be calls, while
    // "foo:" is a label and goes to the target.
    bool call_shape = end > 0 && (end == statement.size() || is_blank(statement[end]));
    std::string_view after = without_leading_blanks(statement.substr(end));
    // NAME = VALUE sets NAME, whatever macro has that name.
    if (call_shape && !(after.starts_with('=') && !after.starts_with("=="))) {
      // The lookup is in lower case, so "FOO 1" runs the macro stored as foo.
      auto found = macros_.find(lower_case(statement.substr(0, end)));
      if (found != macros_.end()) return call(found->second, after, line);
    }
  }
  target_.convert_expanded(statement);
}

bool expander::condition_holds(const expansion_directive& d, std::string_view arguments) {
  switch (d.kind) {
    case expansion_kind::if_value:
    case expansion_kind::elseif: {
      std::int64_t value = constant(arguments, values_, "a condition");
      switch (d.test) {
        case zero: return value == 0;
        case at_least_zero: return value >= 0;
        case above_zero: return value > 0;
        case at_most_zero: return value <= 0;
        case below_zero: return value < 0;
        default: return value != 0;
      }
    }
    case expansion_kind::if_defined: {
      std::string_view name = trimmed(arguments);
      std::size_t end = 0;
      while (end < name.size() && is_symbol_char(name[end])) ++end;
      if (name.empty() || !is_symbol_start(name.front()) || end != name.size()) throw statement_error{"a symbol name expected after \"" + std::string(d.name) + '"'};
      // Comparing with (d.test == holds) lets one case serve a directive and its opposite. For an
      // undefined name the left side is false: a row with holds gives false, a row with another
      // test gives true. The string and blank cases below use the same form.
      return target_.is_defined(name) == (d.test == holds);
    }
    case expansion_kind::if_same: {
      std::string_view rest = arguments;
      std::string_view first = mri_string(rest, true);
      if (rest.empty() || rest.front() != ',') throw statement_error{"a comma expected between the strings of \"" + std::string(d.name) + '"'};
      rest.remove_prefix(1);
      std::string_view second = mri_string(rest, false);
      if (!trimmed(rest).empty()) throw statement_error{"text after the second string of \"" + std::string(d.name) + '"'};
      return (first == second) == (d.test == holds);
    }
    case expansion_kind::if_same_quoted: {
      std::string_view rest = arguments;
      std::string_view first = quoted_string(rest);
      if (rest.empty() || rest.front() != ',') throw statement_error{"a comma expected between the strings of \"" + std::string(d.name) + '"'};
      rest.remove_prefix(1);
      std::string_view second = quoted_string(rest);
      if (!rest.empty()) throw statement_error{"text after the second string of \"" + std::string(d.name) + '"'};
      return (first == second) == (d.test == holds);
    }
    case expansion_kind::if_blank: return trimmed(arguments).empty() == (d.test == holds);
    default: return false;
  }
}

void expander::conditional(const expansion_directive& d, std::string_view arguments, long line) {
  switch (d.kind) {
    case expansion_kind::elseif:
      // The call on the left throws for a stray .elseif and, when it is false, keeps the condition
      // from being read. In a chain already decided, a name without a value is thus no error.
      conditions_.elseif(conditions_.elseif_needs_condition() && condition_holds(d, arguments));
      break;
    case expansion_kind::otherwise: conditions_.otherwise(); break;
    case expansion_kind::endif: conditions_.close(); break;
    default: {
      // In a branch not taken, a conditional is only counted.
      bool holds = conditions_.live() && condition_holds(d, arguments);
      // The condition is read before the level is opened, so one that throws leaves no frame
      // behind.
      conditions_.open(line, holds);
    }
  }
  update_plain();
}

void expander::directive(const expansion_directive& d, std::string_view arguments, long line) {
  switch (d.kind) {
    case expansion_kind::macro: return start_body(body_kind::macro, arguments, line);
    case expansion_kind::rept: return start_body(body_kind::rept, arguments, line);
    case expansion_kind::irp: return start_body(body_kind::irp, arguments, line);
    case expansion_kind::irpc: return start_body(body_kind::irpc, arguments, line);
    case expansion_kind::endm: throw statement_error{"\"" + std::string(d.name) + "\" without \".macro\""};
    case expansion_kind::endr: throw statement_error{"\".endr\" without \".rept\", \".irp\" or \".irpc\""};
    case expansion_kind::exitm:
      if (nesting_ == 0) throw statement_error{"\"" + std::string(d.name) + "\" outside a macro or repetition"};
      // Only the flag is set here. feed, repeat and iterate stop at their next check, and the
      // leave of the innermost expansion clears it.
      exiting_ = true;
      return;
    case expansion_kind::purgem: {
      std::string name = lower_case(trimmed(arguments));
      // Erasing is possible while the macro itself is running, because call holds its own
      // reference to the definition.
      if (macros_.erase(name) == 0) throw statement_error{"\".purgem\" of " + name + ", which no macro is named"};
      return update_plain();
    }
    default: return;
  }
}

void expander::start_body(body_kind kind, std::string_view arguments, long line) {
  if (kind == body_kind::macro) {
    macro_definition header = read_macro_header(arguments);
    // A name has to be freed by .purgem before it can be defined again.
    if (macros_.contains(header.name)) throw statement_error{"the macro " + header.name + " defined twice"};
    body_macro_ = std::make_shared<macro_definition>(std::move(header));
  } else if (kind == body_kind::rept) {
    body_count_ = 0;
    std::int64_t count = constant(arguments, values_, "a repeat count");
    if (count < 0) throw statement_error{"a negative repeat count, which gas refuses"};
    // A count above the limit is cut to one more than the limit: it then fits a long of any width
    // and is still too large for check_room when repeat runs. A count of 0 stays 0, and its body
    // is still collected and then dropped.
    if (count > 0) body_count_ = count > static_cast<std::int64_t>(MAX_STATEMENTS) ? static_cast<long>(MAX_STATEMENTS) + 1 : static_cast<long>(count);
  } else {
    std::string_view rest = arguments;
    std::size_t end = 0;
    while (end < rest.size() && is_symbol_char(rest[end])) ++end;
    if (end == 0) throw statement_error{"a symbol name expected after \"" + std::string(kind == body_kind::irp ? ".irp" : ".irpc") + '"'};
    body_symbol_ = std::string(rest.substr(0, end));
    rest = without_leading_blanks(rest.substr(end));
    // The comma after the symbol is optional, so ".irp x,1,2" and ".irp x 1,2" give the same list.
    if (rest.starts_with(',')) rest.remove_prefix(1);
    body_values_.clear();
    if (kind == body_kind::irp) {
      body_values_ = split_list(rest);
    } else {
      // Each character is a value of its own, inner blanks included: "abc" gives a, b and c, while
      // "a b" gives three values, the second a blank.
      for (char c : trimmed(rest)) body_values_.emplace_back(1, c);
    }
    // An empty list gives the body once, with an empty value.
    if (body_values_.empty()) body_values_.emplace_back();
  }
  body_ = kind;
  body_line_ = line;
  // The opening directive itself counts as the first level, so its own closing one brings the
  // depth to 0.
  body_depth_ = 1;
  body_statements_.clear();
  update_plain();
}

void expander::collect(std::string_view statement, long line) {
  std::string_view word = split(statement).word;
  const expansion_directive* d = word.size() > 1 && word.front() == '.' ? find_expansion_directive(word) : nullptr;
  if (d != nullptr) {
    // Bodies of the same family nest: a .macro in a .macro, a .rept in an .irp.
    bool macro_family = body_ == body_kind::macro;
    bool opens = macro_family ? d->kind == expansion_kind::macro
                              : d->kind == expansion_kind::rept || d->kind == expansion_kind::irp ||
                                    d->kind == expansion_kind::irpc;
    bool closes = macro_family ? d->kind == expansion_kind::endm : d->kind == expansion_kind::endr;
    if (opens) ++body_depth_;
    // Only the outermost closing line is left out of the body. For .rept, .rept, .endr, .endr the
    // depth goes 1, 2, 1, 0, and the inner pair is stored as text, to be carried out when the body
    // runs.
    if (closes && --body_depth_ == 0) return end_body(line);
  }
  // The text is copied, since statement may be a view of the buffer that feed reuses for its next
  // line.
  body_statements_.emplace_back(statement);
}

void expander::end_body(long line) {
  body_kind kind = body_;
  // Cleared before the body runs, or take would collect the replayed statements instead of
  // carrying them out.
  body_ = body_kind::none;
  // Moved to a local because the running body may open a body of its own, which fills
  // body_statements_ again.
  std::vector<std::string> body = std::move(body_statements_);
  body_statements_.clear();
  if (kind == body_kind::macro) {
    body_macro_->body = std::move(body);
    std::string name = body_macro_->name;
    macros_.emplace(std::move(name), std::move(body_macro_));
    return update_plain();
  }
  update_plain();
  if (kind == body_kind::rept) return repeat(body, body_count_, line);
  // Moved out for the same reason: an inner .irp writes body_values_ while this list is still
  // being walked.
  std::vector<std::string> values = std::move(body_values_);
  iterate(body, body_symbol_, values, line);
}

void expander::check_room(std::size_t statements, std::size_t bytes) const {
  // Subtracting from the limits avoids the overflow that adding to the totals could cause. It
  // cannot go below 0, as count adds only what has passed this check.
  if (statements > MAX_STATEMENTS - expanded_statements_ || bytes > MAX_BYTES - expanded_bytes_) {
    throw statement_error{"macros and repetitions that expand to more than " + std::to_string(MAX_STATEMENTS) +
                          " statements or " + std::to_string(MAX_BYTES >> 20) + " MiB in one file, the tool's limit"};
  }
}

void expander::count(std::size_t statements, std::size_t bytes) {
  check_room(statements, bytes);
  expanded_statements_ += statements;
  expanded_bytes_ += bytes;
}

std::size_t expander::enter() {
  if (nesting_ == MAX_NESTING) {
    throw statement_error{"macros and repetitions nested more than " + std::to_string(MAX_NESTING) +
                          " deep, gas's limit"};
  }
  ++nesting_;
  // The depth is the caller's to keep and hand to leave, which needs it to tell the expansion's
  // own conditionals from those around it.
  return conditions_.depth();
}

void expander::leave(std::size_t conditions_at_entry) {
  --nesting_;
  // Without .exitm, conditionals that the body opened and did not close stay open for the text
  // after it.
  if (!exiting_) return;
  // gas closes the conditionals the expansion opened before its .exitm.
  conditions_.close_to(conditions_at_entry);
  // Clearing the flag here ends just one level: a macro whose inner .rept was left by .exitm goes
  // on after that .rept.
  exiting_ = false;
  update_plain();
}

// A null what means .rept, whose statements go in as they were written; otherwise names are
// replaced first. All of them carry the line of the statement that started the expansion.
void expander::feed(const std::vector<std::string>& body, const substitution* what, long line) {
  std::string text;
  for (const std::string& statement : body) {
    // Returns with exiting_ still set, since the caller's loop and leave have yet to see it.
    if (exiting_) return;
    if (what == nullptr) {
      count(1, statement.size());
      take(statement, line);
      continue;
    }
    text.clear();
    substitute(statement, *what, text, statement_reader::MAX_LINE);
    // Charged after substitution and before take, so the size is that of the expanded text, and a
    // macro that calls itself uses up room at each level.
    count(1, text.size());
    take(text, line);
  }
}

void expander::repeat(const std::vector<std::string>& body, long times, long line) {
  if (body.empty() || times <= 0) return;
  std::size_t bytes = 0;
  for (const std::string& statement : body) bytes += statement.size();
  // The whole repetition is counted before it starts, so that a huge count ends at once.
  auto n = static_cast<std::size_t>(times);
  // The divisions find a product past the limits before it is computed, as n * bytes could wrap to
  // a small number. The argument MAX_STATEMENTS + 1 then makes check_room throw, however little is
  // used so far.
  if (n > MAX_STATEMENTS / body.size() || (bytes != 0 && n > MAX_BYTES / bytes)) check_room(MAX_STATEMENTS + 1, 0);
  // This checks without adding to the totals; feed charges each statement as it runs, and adding
  // here too would count it twice.
  check_room(n * body.size(), n * bytes);
  std::size_t conditions_at_entry = enter();
  for (long i = 0; i < times && !exiting_; ++i) feed(body, nullptr, line);
  leave(conditions_at_entry);
}

void expander::iterate(const std::vector<std::string>& body, std::string_view symbol,
                       const std::vector<std::string>& values, long line) {
  std::size_t conditions_at_entry = enter();
  // symbol may be a view of body_symbol_, which an .irp inside the body overwrites, so the name is
  // copied before the first feed.
  std::string name(symbol);
  substitution what;
  what.names.push_back(name);
  // One slot is made beside the one name and refilled for each value, which keeps names and values
  // the same length.
  what.values.emplace_back();
  for (const std::string& value : values) {
    if (exiting_) break;
    what.values[0] = value;
    feed(body, &what, line);
  }
  leave(conditions_at_entry);
}

void expander::call(const std::shared_ptr<const macro_definition>& macro, std::string_view arguments, long line) {
  // The definition stays alive while it runs, whatever .purgem it holds.
  std::shared_ptr<const macro_definition> held = macro;
  // Arguments are bound before enter, so a call with bad ones throws with the nesting unchanged.
  std::vector<std::string> values = bind_arguments(*held, arguments);
  std::size_t conditions_at_entry = enter();
  substitution what;
  for (const macro_parameter& parameter : held->parameters) what.names.push_back(parameter.name);
  for (const std::string& value : values) what.values.push_back(value);
  // Each call takes the number and advances it before its body runs, so a macro called inside gets
  // a later one. Repetitions do not advance it.
  what.number = macros_executed_++;
  feed(held->body, &what, line);
  leave(conditions_at_entry);
}

void expander::note_value(std::string_view arguments) {
  std::size_t comma = arguments.find(',');
  if (comma == std::string_view::npos) return;
  std::string name(trimmed(arguments.substr(0, comma)));
  // The value is computed before the name is stored, so "n, n+1" with n at 4 reads the 4 and
  // stores 5.
  std::optional<std::int64_t> value = absolute_value(arguments.substr(comma + 1), values_);
  if (value) {
    values_[name] = *value;
  } else {
    // A name now set to something not constant loses its old value, which a later .if would
    // otherwise still read.
    values_.erase(name);
  }
}

std::optional<expander::open_construct> expander::open_at_end() const {
  // The body is looked at before the conditionals: while one is open, an .endif is only stored, so
  // the unfinished body is the construct to name first.
  if (body_ == body_kind::macro) return open_construct{body_line_, "a \".macro\" without \".endm\" before the end of the file"};
  if (body_ != body_kind::none) return open_construct{body_line_, "a repetition without \".endr\" before the end of the file"};
  if (!conditions_.empty()) return open_construct{conditions_.innermost_line(), "a \".if\" without \".endif\" before the end of the file"};
  return std::nullopt;
}

}  // namespace quorvex::modern
