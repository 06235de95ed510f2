#include "translate/operand.hpp"

#include <cstring>
#include <string_view>

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "lex/short_copy.hpp"
#include "lex/token.hpp"
#include "translate/character_classes.hpp"
#include "translate/instruction_tables.hpp"
#include "translate/mnemonic_lookup.hpp"
#include "x86/nasm_reserved.hpp"

namespace quorvex {

namespace {

// An operand reads at most this many tokens' worth of slots.
constexpr int TERM_SLOTS = 10;
// The characters kept from between "%st(" and ")"; the rest is read and dropped.
constexpr int FPU_COPY_MAX = TOKEN_SIZE - 1;

// NASM reads a name spelled like one of its own words (registers, operators,
// mnemonics) as that word unless it is written "$name": a term of n characters
// holds at most one such name in every three ("gs+gs"), each one "$" longer.
constexpr int ESCAPES_MAX = (TOKEN_SIZE - 1 + 2) / 3;
// Room the operand text needs, from the longest text each piece can append.
// A term of n characters gives at most n + 8 ("$x" gives "(offset x)") and its escapes.
constexpr int TERM_TEXT_MAX = TOKEN_SIZE - 1 + 8 + ESCAPES_MAX;
// "seg:disp" in one token: both terms grow, ":" becomes ":[".
constexpr int REFERENCE_HEAD_MAX = (TOKEN_SIZE - 1 - 1) + 2 * 8 + 2 + ESCAPES_MAX;
// Then base ("+"), index ("+") and scale ("*"), each a whole term, and "]".
constexpr int REFERENCE_MAX = REFERENCE_HEAD_MAX + 3 * (1 + TERM_TEXT_MAX) + 1;
// " st(", the kept copy and ")".
constexpr int FPU_TEXT_MAX = 4 + FPU_COPY_MAX + 1;
// A lone term, perhaps wrapped as "ds:[...]".
constexpr int SINGLE_TERM_MAX = TERM_TEXT_MAX + 5;
// A reference takes two slots, an FPU register one; plain terms among several
// iterations append nothing. A reference begun in the last slot writes its head
// and base before the fatal exit.
constexpr int SLOT_TEXT_MAX = (REFERENCE_MAX + 1) / 2;
constexpr int STARTED_REFERENCE_MAX = REFERENCE_HEAD_MAX + 1 + TERM_TEXT_MAX;
static_assert(FPU_TEXT_MAX <= SLOT_TEXT_MAX && SINGLE_TERM_MAX <= SLOT_TEXT_MAX);
static_assert((TERM_SLOTS - 1) * SLOT_TEXT_MAX + STARTED_REFERENCE_MAX + 1 <= OPERAND_TEXT_SIZE,
              "the operand text must hold the longest operand without cutting it");

// The end of the operand text, kept while appending so nothing is searched twice.
// The sizes above keep every write inside the OPERAND_TEXT_SIZE buffer.
struct text_end {
  char* at;
  // Where a NUL copied from the input ends the text as its readers see it.
  char* hidden_from = nullptr;
  // The line's mnemonic, asked whether the operand holds names; none: it does.
  const line_mnemonic* mnemonic = nullptr;

  void add(char c) {
    *at++ = c;
    *at = '\0';
  }
  void add(std::string_view s) {
    copy_short(at, s.data(), s.size());
    at += s.size();
    *at = '\0';
  }
  // A decimal number is copied as it stands; "0x" and digits lose the "x" and
  // gain an "h", which keeps the length.
  void add_number(std::string_view number) {
    if (!starts_with(number, "0x")) return add(number);
    hex_to_intel(at, number.data());
    at += number.size();
  }
  // A symbol or an expression of symbols: NASM's "$" goes before every name
  // that it reserves (NASM only; a digit run such as "0x1f" is no name, and a
  // "#" starts a comment that the line keeps as it stands).
  void add_names(std::string_view s) {
    if (tasm_mode) return add(s);
    std::size_t written = 0;
    std::size_t end = s.size();
    for (std::size_t i = 0; i < end;) {
      // A data line's comment often follows a long run of blanks.
      if (!is_in_class(s[i], CHAR_NAME)) {
        while (i < end && !is_in_class(s[i], CHAR_NAME) && s[i] != '#') ++i;
        if (i < end && s[i] == '#') break;
        continue;
      }
      std::size_t start = i;
      // Four characters a step while they last: names are runs of a few dozen.
      while (i + 4 <= end && (CHARACTER_CLASSES[static_cast<unsigned char>(s[i])] &
                              CHARACTER_CLASSES[static_cast<unsigned char>(s[i + 1])] &
                              CHARACTER_CLASSES[static_cast<unsigned char>(s[i + 2])] &
                              CHARACTER_CLASSES[static_cast<unsigned char>(s[i + 3])] & CHAR_NAME) != 0) {
        i += 4;
      }
      while (i < end && is_in_class(s[i], CHAR_NAME)) ++i;
      if (!x86::is_nasm_reserved(s.substr(start, i - start))) continue;
      if (mnemonic != nullptr && !operands_hold_names(*mnemonic)) break;
      add(s.substr(written, start - written));
      add('$');
      written = start;
    }
    add(s.substr(written));
  }
  // A term that is one name: one look in the table, as add_names makes for it.
  void add_name(std::string_view name) {
    if (!tasm_mode && x86::is_nasm_reserved(name) && (mnemonic == nullptr || operands_hold_names(*mnemonic))) {
      add('$');
    }
    add(name);
  }
  void add_plus_unless_open() {
    if (at[-1] != '[') add('+');
  }
  std::size_t visible_length(const char* start) const {
    return static_cast<std::size_t>((hidden_from != nullptr ? hidden_from : at) - start);
  }
};

// A term as read: its characters, which the translation may change in place,
// up to its first NUL.
struct term_text {
  char* at;
  std::size_t length;

  std::string_view view() const { return {at, length}; }
  term_text rest() const { return {at + 1, length - 1}; }
};

bool is_number(term_text term) { return is_decimal_number(term.at) || is_hex_number(term.at); }

// The place of c in term, or term.length. A plain loop: terms are short.
std::size_t find_char(term_text term, char c) {
  std::size_t at = 0;
  while (at < term.length && term.at[at] != c) ++at;
  return at;
}

// Most names have no dot; only those take the walk that rewrites them.
void rewrite_dots(term_text term) {
  if (find_char(term, '.') < term.length) dots_to_underscores(term.at);
}

// The classes of all the characters of a term, in one walk.
unsigned classes_of(term_text term) {
  const auto* at = reinterpret_cast<const unsigned char*>(term.at);
  unsigned classes = 0;
  std::size_t i = 0;
  // Four a step: the names compilers write run to a dozen characters and more.
  for (; i + 4 <= term.length; i += 4) {
    classes |= CHARACTER_CLASSES[at[i]] | CHARACTER_CLASSES[at[i + 1]] | CHARACTER_CLASSES[at[i + 2]] |
               CHARACTER_CLASSES[at[i + 3]];
  }
  for (; i < term.length; ++i) classes |= CHARACTER_CLASSES[at[i]];
  return classes;
}

// A symbol term, its dots rewritten. Most terms are a single name, which
// needs no walk to find where each name starts.
[[gnu::noinline]] void add_symbol_term(text_end& text, term_text term) {
  unsigned classes = classes_of(term);
  if ((classes & CHAR_DOT) != 0) dots_to_underscores(term.at);
  if ((classes & CHAR_BETWEEN) != 0) return text.add_names(term.view());
  text.add_name(term.view());
}

operand_kind append_term(text_end& text, term_text term) {
  for (;;) {
    if (term.length == 0) return OPK_NONE;
    if (term.at[0] == '%') {
      debug_msg(2, "{reg/st(0)}");
      text.add(term.rest().view());
      if (!tasm_mode && term.at[1] == 's' && term.at[2] == 't') text.add('0');
      return OPK_REG;
    }
    if (term.at[0] == '$') {
      debug_msg(2, "{arg! imm or offset?}");
      term_text rest = term.rest();
      if (is_number(rest)) {
        debug_msg(2, "{imm!}");
        text.add_number(rest.view());
        return OPK_NUM;
      }
      debug_msg(2, "{offset?}");
      text.add(tasm_mode ? "(offset " : "DWORD ");
      add_symbol_term(text, rest);
      if (tasm_mode) text.add(')');
      return OPK_ADDR;
    }
    debug_msg(2, "{imm?}");
    if (is_number(term)) {
      debug_msg(2, "{imm!}");
      text.add_number(term.view());
      return OPK_NUM;
    }
    debug_msg(2, "{Eh?}");
    if (term.at[0] != '*') {
      add_symbol_term(text, term);
      return OPK_SYM;
    }
    debug_msg(2, "{'*' delimited absolute call/jump}");
    // What follows the "*" is read with its dots rewritten, a register too.
    rewrite_dots(term);
    term = term.rest();
  }
}

// Copies what stands between "%st(" and ")". Returns the ")", or the line end
// or END_OF_INPUT that came first: an unclosed "%st(" ends with its line.
int read_fpu_register(text_end& text, source& in) {
  debug_msg(2, "{FPU!}");
  text.add(tasm_mode ? " st(" : " st");
  int kept = 0;
  for (int c = in.get(); c != ')'; c = in.get()) {
    if (c == END_OF_INPUT || c == '\n') return c;
    if (kept == FPU_COPY_MAX) continue;
    if (c == '\0' && text.hidden_from == nullptr) text.hidden_from = text.at;
    text.add(static_cast<char>(c));
    ++kept;
  }
  if (tasm_mode) text.add(')');
  return ')';
}

// Reads the next term of a memory reference into buffer; returns its delimiter.
int read_inner_token(char* buffer, source& in, term_text& term) {
  auto [delimiter, length] = read_measured_token(buffer, in, TOKEN_SIZE, ',', ')', 1);
  term = {buffer, static_cast<std::size_t>(length)};
  return delimiter;
}

// segment:displacement(base,index,scale), with term holding "segment:displacement".
// Takes one more slot; returns the delimiter that ends the iteration.
int read_memory_reference(text_end& text, source& in, term_text term, int& slot) {
  debug_msg(2, "{Ref! :");
  char* buffer = term.at;
  term_text displacement = term;
  std::size_t colon = find_char(term, ':');
  if (colon < term.length) {
    debug_msg(2, "S");
    term.at[colon] = '\0';
    append_term(text, {term.at, colon});
    text.add(":[");
    displacement = {term.at + colon + 1, term.length - colon - 1};
  } else {
    text.add('[');
  }
  if (displacement.length != 0) {
    debug_msg(2, "d");
    append_term(text, displacement);
  }

  int base_delimiter = read_inner_token(buffer, in, term);
  if (term.length != 0) {
    debug_msg(2, "b");
    text.add_plus_unless_open();
    append_term(text, term);
  }

  if (++slot == TERM_SLOTS) throw fatal_error{255, "FATAL: ran out of symbol space while trying to do something!", 0};
  int delimiter = read_inner_token(buffer, in, term);
  if (base_delimiter == ')') {
    // term holds what followed the ")"; it is dropped.
    debug_msg(2, "}");
    text.add(']');
    return delimiter;
  }

  if (term.length != 0 && term.view() != "1") {
    debug_msg(2, "i");
    text.add_plus_unless_open();
    append_term(text, term);
  }
  if (delimiter == ')') {
    debug_msg(2, "}");
    text.add(']');
    return delimiter;
  }

  debug_msg(2, "s");
  delimiter = read_inner_token(buffer, in, term);
  if (term.length == 0) debug_msg(2, "I've broken it!!!");
  text.add('*');
  append_term(text, term);
  text.add(']');
  return delimiter;
}

// Directive handlers pass their directive word, which always begins with "."
// (or "/"); every other word is an instruction's mnemonic.
bool is_instruction_word(std::string_view word) { return !starts_with(word, ".") && !starts_with(word, "/"); }

// AT&T writes immediates with "$": on an instruction line a bare number is an
// absolute address, and "*" before a symbol or a number is an indirect branch
// through memory. Both are memory operands. term is the term as read (its
// dots may be underscores by now, its first characters are unchanged).
bool single_term_is_memory(const char* term, operand_kind kind, const char* word) {
  bool indirect = term[0] == '*';
  if (!indirect && (kind != OPK_NUM || term[0] == '$')) return false;
  std::string_view mnemonic(word);
  if (!is_instruction_word(mnemonic)) return false;
  if (indirect) return kind == OPK_SYM || kind == OPK_NUM;
  return term[0] != '$' && !is_direct_branch(mnemonic);
}

// Wraps the term text from start on as a memory operand. TASM reads a bare
// symbol as memory, so only a number needs the brackets there.
void wrap_as_memory(text_end& text, char* start, operand_kind kind) {
  if (tasm_mode && kind != OPK_NUM) return;
  std::string_view open = tasm_mode ? "ds:[" : "[";
  std::size_t length = static_cast<std::size_t>(text.at - start);
  std::memmove(start + open.size(), start, length);
  std::memcpy(start, open.data(), open.size());
  text.at += open.size();
  text.add(']');
}

}  // namespace

operand_kind translate_term(char* text, char* term) {
  text_end end{text + token_length(text)};
  return append_term(end, {term, token_length(term)});
}

bool operands_hold_names(const line_mnemonic& mnemonic) {
  // An earlier operand of the line may have cut the size letter.
  std::string_view word(mnemonic.word, mnemonic.suffix_cut ? mnemonic.length - 1 : mnemonic.length);
  if (mnemonic.line_prefix) return false;
  return !is_instruction_word(word) || is_mnemonic_spelling(word);
}

line_mnemonic view_of_word(char* word, int suffix_cut) {
  std::size_t length = token_length(word);
  std::string_view text(word, length);
  // A directive word has no facts.
  if (!is_instruction_word(text)) return {word, length, false, suffix_cut, false};
  const mnemonic_entry& facts = look_up_mnemonic(text);
  bool sized = !suffix_cut && size_letter_of_word(text, facts).sized;
  return {word, length, sized, suffix_cut, facts.has(FACT_LINE_PREFIX)};
}

int translate_operand(char* text, source& in, char* word, operand_kind& kind, int& suffix_cut) {
  line_mnemonic mnemonic = view_of_word(word, suffix_cut);
  std::size_t text_length;
  int result = translate_operand(text, in, mnemonic, kind, text_length);
  suffix_cut = mnemonic.suffix_cut;
  return result;
}

int translate_operand(char* text, source& in, line_mnemonic& mnemonic, operand_kind& kind,
                      std::size_t& text_length) {
  char buffer[TOKEN_SIZE];
  term_text term{buffer, 0};
  text_end end{text};
  end.mnemonic = &mnemonic;
  *text = '\0';
  int slot = 0;
  int result = 0;
  bool read_reference = false;
  bool read_parenthesis = false;

  for (;;) {
    auto [delimiter, length] = read_measured_token(buffer, in, TOKEN_SIZE, ',', '(', 1);
    term.length = static_cast<std::size_t>(length);
    debug_msg(2, "%s%c", buffer, delimiter);
    if (delimiter == '(') {
      debug_msg(2, "{ fpu op or memory ref }");
      read_parenthesis = true;
      if (term.view() == "%st") {
        if (int end_of_register = read_fpu_register(end, in); end_of_register != ')') delimiter = end_of_register;
        kind = OPK_FPU;
      } else {
        read_reference = true;
        kind = OPK_MEM;
        delimiter = read_memory_reference(end, in, term, slot);
      }
    }
    ++slot;
    if (delimiter == ',') {
      debug_msg(2, "{Next Operand}");
      result = -1;
      break;
    }
    if (delimiter == '\n' || delimiter == END_OF_INPUT || slot == TERM_SLOTS) break;
  }

  if (slot == TERM_SLOTS) std::fputs("Too many arguments in line!\n", console_stream);

  // One iteration not ended by "(": term still holds the operand's only token.
  bool sized_single_term = false;
  if (slot == 1 && !read_parenthesis) {
    debug_msg(2, "{1 s.}");
    bool lone_st = term.view() == "%st";
    sized_single_term = term.length != 0 && !lone_st;
    char* start = end.at;
    kind = append_term(end, term);
    if (lone_st) kind = OPK_FPU;
    if (single_term_is_memory(buffer, kind, mnemonic.word)) {
      wrap_as_memory(end, start, kind);
      kind = OPK_MEM;
    }
  }

  text_length = end.visible_length(text);
  if ((read_reference || sized_single_term) && !mnemonic.suffix_cut && mnemonic.sized) {
    mnemonic.word[mnemonic.length - 1] = '\0';
    mnemonic.suffix_cut = -1;
  }
  return result;
}

}  // namespace quorvex
