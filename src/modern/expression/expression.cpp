#include "modern/expression/expression.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "modern/text/arguments.hpp"
#include "modern/text/gas_characters.hpp"
#include "modern/text/names.hpp"
#include "modern/core/object_format.hpp"
#include "modern/core/relocation_table.hpp"

namespace quorvex::modern {
namespace {

// How NASM writes a gas infix operator. NASM's precedence, loosest first:
// || 1, && 3, comparisons 4, | 5, ^ 6, & 7, shifts 8, + - 9, * / % 10.
struct infix_operator {
  std::string_view gas;
  int gas_level;  // gas: 0 ||, 1 &&, 2 + - and comparisons, 3 | & ^ !, 4 * / % << >>
  std::string_view nasm;
  int nasm_level;
  bool gas_true_is_minus_one;  // gas comparisons give -1 for true, NASM's give 1
  bool complements_right;      // gas's infix '!' is "or not"
};

// Longer spellings first, so that "<<" is not read as "<".
inline constexpr infix_operator INFIX_OPERATORS[] = {
    {"||", 0, "||", 1, false, false}, {"&&", 1, "&&", 3, false, false},
    {"==", 2, "==", 4, true, false},  {"!=", 2, "!=", 4, true, false},
    {"<>", 2, "!=", 4, true, false},  {"<=", 2, "<=", 4, true, false},
    {">=", 2, ">=", 4, true, false},  {"<<", 4, "<<", 8, false, false},
    {">>", 4, ">>", 8, false, false},  // gas shifts right without the sign, as NASM's >> does
    {"<", 2, "<", 4, true, false},    {">", 2, ">", 4, true, false},
    {"+", 2, "+", 9, false, false},   {"-", 2, "-", 9, false, false},
    {"|", 3, "|", 5, false, false},   {"&", 3, "&", 7, false, false},
    {"^", 3, "^", 6, false, false},   {"!", 3, "|", 5, false, true},
    {"*", 4, "*", 10, false, false},
    // gas divides with the sign, as NASM's // and %% do; blanks keep NASM's
    // preprocessor from reading %%3 as a macro-local name.
    {"/", 4, "//", 10, false, false}, {"%", 4, " %% ", 10, false, false},
};

constexpr int LOWEST_GAS_LEVEL = 0;
constexpr int NASM_SUM_LEVEL = 9;
constexpr int NASM_UNARY_LEVEL = 11;

enum class node_kind : std::uint8_t { number, symbol, here, unary, infix, local_label };

// Trivial, so that the parser's node array costs nothing until a node is made.
struct node {
  node_kind kind;
  char unary_operator;
  bool is_character;           // a character constant: value holds it
  const infix_operator* infix;
  std::string_view text;       // number or symbol as written
  std::uint64_t value;         // a local label's number
  int left;
  int right;
  long instance;               // which definition of a local label, which value of a symbol
};

node leaf(node_kind kind, std::string_view text) { return {kind, 0, false, nullptr, text, 0, -1, -1, 0}; }

node character(std::uint64_t value) { return {node_kind::number, 0, true, nullptr, {}, value, -1, -1, 0}; }

node unary(char op, int operand) { return {node_kind::unary, op, false, nullptr, {}, 0, operand, -1, 0}; }

node infix(const infix_operator* op, int left, int right) {
  return {node_kind::infix, 0, false, op, {}, 0, left, right, 0};
}

constexpr std::size_t MAX_NODES = 64;

// gas's numeric local labels are numbered up to the largest int.
constexpr long MAX_LOCAL_LABEL = 2147483647;

// The bits that every character of text has: one scan tells whether it is all
// digits, all hexadecimal digits or all name characters. It stops when no bit
// is left (at the first operator or blank), which also keeps it a plain loop
// for texts of a few characters rather than a vector loop with its set-up.
std::uint8_t bits_of_all(std::string_view text) {
  std::uint8_t bits = 0xff;
  for (char c : text) {
    bits &= CHAR_BITS[static_cast<unsigned char>(c)];
    if (bits == 0) break;
  }
  return bits;
}

// gas's value of a number as written (0x hexadecimal, 0b binary, a leading 0
// octal, else decimal), or nothing when it does not fit in 64 bits: gas makes
// that a bignum, which an instruction refuses and data cuts short.
std::optional<std::uint64_t> number_value(std::string_view digits) {
  std::uint64_t base = 10;
  std::size_t at = 0;
  if (digits.size() > 1 && digits[0] == '0') {
    char kind = digits[1];
    base = kind == 'x' || kind == 'X' ? 16 : kind == 'b' || kind == 'B' ? 2 : 8;
    at = base == 8 ? 1 : 2;
  }
  std::uint64_t value = 0;
  for (; at < digits.size(); ++at) {
    char c = digits[at];
    std::uint64_t digit = c <= '9' ? static_cast<std::uint64_t>(c - '0') : static_cast<std::uint64_t>((c | 0x20) - 'a' + 10);
    if (value > (UINT64_MAX - digit) / base) return std::nullopt;
    value = value * base + digit;
  }
  return value;
}

[[noreturn]] void refuse_wide_number(std::string_view text) {
  refuse("a number that does not fit in 64 bits", text);
}

class parser {
 public:
  parser(std::string_view text, statement_context& ctx, expression_place place)
      : text_(text), ctx_(ctx), place_(place) {}

  int parse_all() {
    int root = parse_level(LOWEST_GAS_LEVEL);
    skip_blanks();
    if (at_ < text_.size()) refuse("unexpected text", text_);
    return root;
  }

  const node& at(int index) const { return nodes_[index]; }
  // What the format's rows write after the expression for its relocation
  // suffix, if any; a lone _GLOBAL_OFFSET_TABLE_'s row outweighs a suffix.
  std::string_view relocation_suffix() const {
    if (got_symbol_ != nullptr) return got_symbol_->nasm_suffix;
    return relocation_ != nullptr ? relocation_->nasm_suffix : std::string_view{};
  }

 private:
  // An '@' inside or at the start of a name, on a format whose names have it.
  bool is_decoration(char c) const { return c == '@' && ctx_.format().family->at_sign_in_names; }

  void skip_blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }

  int add(const node& n) {
    if (count_ == MAX_NODES) refuse("too many terms", text_);
    nodes_[count_] = n;
    return static_cast<int>(count_++);
  }

  const infix_operator* peek_infix() {
    skip_blanks();
    if (at_ == text_.size()) return nullptr;
    std::string_view rest = text_.substr(at_);
    for (const infix_operator& op : INFIX_OPERATORS) {
      if (op.gas[0] == rest[0] && rest.substr(0, op.gas.size()) == op.gas) return &op;
    }
    return nullptr;
  }

  // Precedence climbing: every gas operator binds to the left.
  int parse_level(int lowest) {
    int left = parse_unary();
    while (const infix_operator* op = peek_infix()) {
      if (op->gas_level < lowest) break;
      at_ += op->gas.size();
      int right = parse_level(op->gas_level + 1);
      left = add(infix(op, left, right));
    }
    return left;
  }

  int parse_unary() {
    skip_blanks();
    if (at_ == text_.size()) refuse("missing term", text_);
    char c = text_[at_];
    // Unary operators and parentheses recurse before they make a node (if
    // any): their depth has a bound of its own, so that no input nests the
    // parser's recursion without end.
    if (c == '-' || c == '~' || c == '!' || c == '+' || c == '(' || c == '[') {
      if (++depth_ > MAX_NODES) refuse("operators or parentheses nested too deep", text_);
    }
    if (c == '-' || c == '~' || c == '!' || c == '+') {
      ++at_;
      int operand = parse_unary();
      --depth_;
      return add(unary(c, operand));
    }
    if (c == '(' || c == '[') {
      // gas groups with brackets as with parentheses.
      char closing = c == '(' ? ')' : ']';
      ++at_;
      int inner = parse_level(LOWEST_GAS_LEVEL);
      --depth_;
      skip_blanks();
      if (at_ == text_.size() || text_[at_] != closing) refuse("unbalanced parentheses", text_);
      ++at_;
      return inner;
    }
    if (c == '\'') return parse_character();
    if (is_digit(c)) return parse_number();
    if (is_symbol_start(c) || is_decoration(c)) return parse_symbol();
    if (c == '"') refuse("a quoted symbol name", text_);
    refuse("unexpected text", text_);
  }

  int parse_number() {
    std::size_t start = at_;
    if (text_.substr(at_, 2) == "0x" || text_.substr(at_, 2) == "0X") {
      at_ += 2;
      while (at_ < text_.size() && is_hex_digit(text_[at_])) ++at_;
      if (at_ == start + 2) refuse("a hexadecimal number without digits", text_);
    } else if ((text_.substr(at_, 2) == "0b" || text_.substr(at_, 2) == "0B") && at_ + 2 < text_.size() &&
               (text_[at_ + 2] == '0' || text_[at_ + 2] == '1')) {
      at_ += 2;
      while (at_ < text_.size() && (text_[at_] == '0' || text_[at_] == '1')) ++at_;
    } else {
      while (at_ < text_.size() && is_digit(text_[at_])) ++at_;
    }
    std::string_view digits = text_.substr(start, at_ - start);
    if (digits.size() > 1 && digits[0] == '0' && is_digit(digits[1])) {
      for (char d : digits) {
        if (d > '7') refuse("an octal number with a digit above 7", text_);
      }
    }
    // gas reads "1b", "1f" (and "0b" before no digit) as a local label
    // reference; "0x1f" and "0b1" took their letters as digits above.
    bool decimal_or_octal = digits.size() == 1 || is_digit(digits[1]);
    if (decimal_or_octal && at_ < text_.size() && (text_[at_] == 'b' || text_[at_] == 'f') &&
        (at_ + 1 == text_.size() || !is_symbol_char(text_[at_ + 1]))) {
      return parse_local_label(digits, text_[at_++] == 'f');
    }
    if (at_ < text_.size() && is_symbol_char(text_[at_])) refuse("a malformed number", text_);
    if (!number_value(digits)) refuse_wide_number(text_);
    return add(leaf(node_kind::number, digits));
  }

  // gas's number for the label is the value of the digits, in octal after a 0
  // ("011b" is "9b"), as its definitions have it in decimal.
  int parse_local_label(std::string_view digits, bool forward) {
    int base = digits.size() > 1 && digits[0] == '0' ? 8 : 10;
    long number = 0;
    for (char d : digits) {
      number = number * base + (d - '0');
      if (number > MAX_LOCAL_LABEL) refuse("a local label number too large", text_);
    }
    node label = leaf(node_kind::local_label, digits);
    label.value = static_cast<std::uint64_t>(number);
    label.instance = ctx_.numeric_label_instance(number, forward);
    return add(label);
  }

  int parse_character() {
    // gas: a quote and one character (or escape), no closing quote needed.
    ++at_;
    if (at_ >= text_.size()) refuse("an empty character constant", text_);
    std::uint64_t value = static_cast<unsigned char>(text_[at_++]);
    if (value == '\\') {
      if (at_ >= text_.size()) refuse("an unfinished escape", text_);
      char e = text_[at_++];
      switch (e) {
        case 'b': value = 8; break;
        case 'f': value = 12; break;
        case 'n': value = 10; break;
        case 'r': value = 13; break;
        case 't': value = 9; break;
        case '\\': case '\'': case '"': value = static_cast<unsigned char>(e); break;
        default:
          if (e < '0' || e > '7') refuse("an unknown escape", text_);
          value = static_cast<std::uint64_t>(e - '0');
          for (int more = 0; more < 2 && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '7'; ++more) {
            value = value * 8 + static_cast<std::uint64_t>(text_[at_++] - '0');
          }
          value &= 0xff;
      }
    }
    if (at_ < text_.size() && text_[at_] == '\'') ++at_;
    return add(character(value));
  }

  int parse_symbol() {
    std::size_t start = at_;
    while (at_ < text_.size() && (is_symbol_char(text_[at_]) || is_decoration(text_[at_]))) ++at_;
    std::string_view name = text_.substr(start, at_ - start);
    if (ctx_.format().family->at_sign_in_names) note_decoration(name);
    if (at_ < text_.size() && text_[at_] == '@') {
      std::size_t suffix_start = ++at_;
      while (at_ < text_.size() && is_symbol_char(text_[at_])) ++at_;
      relocation_kind suffix = read_suffix(text_.substr(suffix_start, at_ - suffix_start), family());
      if (suffix == relocation_kind::none) refuse("an unknown relocation suffix", text_);
      note_relocation(suffix);
    }
    if (name == ".") return add(leaf(node_kind::here, name));
    if (name == GOT_SYMBOL && relocation_ == nullptr) {
      got_symbol_ = find_relocation(ctx_.format(), relocation_kind::got_symbol);
    }
    ctx_.note_use(name);
    node symbol = leaf(node_kind::symbol, name);
    symbol.instance = ctx_.value_instance(name);
    return add(symbol);
  }

  relocation_families family() const { return ctx_.format().family->member; }

  // A decorated name's last '@' word that gas reads as a relocation suffix
  // ("_x@GOTOFF", "_x@secrel32"): no compiler decorates a name so, and the
  // format's rows say what it is.
  void note_decoration(std::string_view name) {
    std::size_t at_sign = name.rfind('@');
    if (at_sign == std::string_view::npos) return;
    relocation_kind suffix = read_suffix(name.substr(at_sign + 1), family());
    if (suffix != relocation_kind::none) note_relocation(suffix);
  }

  void note_relocation(relocation_kind suffix) {
    const relocation_row& row =
        writable_relocation(ctx_.format(), suffix, place_ == expression_place::branch_target, text_);
    if (relocation_ != nullptr) refuse("two relocation suffixes", text_);
    relocation_ = &row;
    if (family() == elf_family && names_got_symbol(suffix)) ctx_.note_got_relative();
  }

  std::string_view text_;
  statement_context& ctx_;
  expression_place place_;
  std::size_t at_ = 0;
  node nodes_[MAX_NODES];
  std::size_t count_ = 0;
  std::size_t depth_ = 0;
  const relocation_row* relocation_ = nullptr;
  const relocation_row* got_symbol_ = nullptr;  // the format's row for _GLOBAL_OFFSET_TABLE_ alone
};

int nasm_level(const node& n) {
  if (n.kind != node_kind::infix) return NASM_UNARY_LEVEL;
  if (n.infix->gas_true_is_minus_one) return NASM_UNARY_LEVEL;  // written as -(...)
  return n.infix->nasm_level;
}

void append_number(const node& n, nasm_text& out) {
  if (n.is_character) {
    out += std::to_string(n.value);
    return;
  }
  std::string_view digits = n.text;
  if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    out += "0x";
    out.append(digits.substr(2));
    return;
  }
  if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'b' || digits[1] == 'B')) {
    out += "0b";
    out.append(digits.substr(2));
    return;
  }
  if (digits.size() > 1 && digits[0] == '0') {
    // gas reads a leading 0 as octal; NASM would read decimal.
    out += "0o";
    out.append(digits.substr(1));
    return;
  }
  out.append(digits);
}

// gas's infix operators on 64 bits: sums wrap, comparisons are signed and
// true is -1, shifts are logical and give 0 past 63, division truncates.
// A zero divisor and the one quotient past 64 bits have no value: the
// writer refuses them where it meets them.
std::optional<std::uint64_t> infix_value(std::string_view op, std::uint64_t l, std::uint64_t r) {
  auto sl = static_cast<std::int64_t>(l);
  auto sr = static_cast<std::int64_t>(r);
  std::uint64_t truth = ~std::uint64_t{0};
  if (op == "||") return l != 0 || r != 0;
  if (op == "&&") return l != 0 && r != 0;
  if (op == "==") return l == r ? truth : 0;
  if (op == "!=" || op == "<>") return l != r ? truth : 0;
  if (op == "<=") return sl <= sr ? truth : 0;
  if (op == ">=") return sl >= sr ? truth : 0;
  if (op == "<") return sl < sr ? truth : 0;
  if (op == ">") return sl > sr ? truth : 0;
  if (op == "<<") return r > 63 ? 0 : l << r;
  if (op == ">>") return r > 63 ? 0 : l >> r;
  if (op == "+") return l + r;
  if (op == "-") return l - r;
  if (op == "|") return l | r;
  if (op == "&") return l & r;
  if (op == "^") return l ^ r;
  if (op == "!") return l | ~r;
  if (op == "*") return l * r;
  if (sr == 0 || (sl == std::numeric_limits<std::int64_t>::min() && sr == -1)) return std::nullopt;
  if (op == "/") return static_cast<std::uint64_t>(sl / sr);
  return static_cast<std::uint64_t>(sl % sr);
}

// gas's value of a subtree without names, in its 64 bits; nothing for one with a name.
std::optional<std::uint64_t> constant_value(const parser& tree, int index) {
  const node& n = tree.at(index);
  switch (n.kind) {
    case node_kind::number: return n.is_character ? n.value : *number_value(n.text);
    case node_kind::symbol:
    case node_kind::local_label:
    case node_kind::here: return std::nullopt;
    case node_kind::unary: {
      std::optional<std::uint64_t> v = constant_value(tree, n.left);
      if (!v) return std::nullopt;
      switch (n.unary_operator) {
        case '-': return std::uint64_t{0} - *v;
        case '~': return ~*v;
        case '!': return *v == 0 ? 1 : 0;
        default: return *v;
      }
    }
    case node_kind::infix: {
      std::optional<std::uint64_t> l = constant_value(tree, n.left);
      std::optional<std::uint64_t> r = constant_value(tree, n.right);
      if (!l || !r) return std::nullopt;
      return infix_value(n.infix->gas, *l, *r);
    }
  }
  return std::nullopt;
}

class writer {
 public:
  writer(const parser& tree, nasm_text& out) : tree_(tree), out_(out) {}

  void write(int index) {
    const node& n = tree_.at(index);
    switch (n.kind) {
      case node_kind::number:
        append_number(n, out_);
        return;
      case node_kind::symbol:
        append_valued_name(n.text, static_cast<std::uint32_t>(n.instance), out_);
        return;
      case node_kind::here:
        out_ += '$';
        return;
      case node_kind::local_label:
        append_numeric_label_name(static_cast<long>(n.value), n.instance, out_);
        return;
      case node_kind::unary:
        out_ += n.unary_operator;
        write_grouped(n.left, tree_.at(n.left).kind == node_kind::infix || tree_.at(n.left).kind == node_kind::unary);
        return;
      case node_kind::infix:
        write_infix(n);
        return;
    }
  }

  void write_grouped(int index, bool grouped) {
    if (grouped) out_ += '(';
    write(index);
    if (grouped) out_ += ')';
  }

 private:
  // Where NASM's operator gives another value than gas's: a shift count
  // past 63 (NASM's wraps at 64), a zero divisor (gas warns and writes the
  // dividend or 0) and the smallest number divided by -1 (past 64 bits: gas
  // and NASM both stop). The shift of a number is written as gas's value.
  bool write_edge(const node& n) {
    std::string_view op = n.infix->gas;
    bool shift = op == "<<" || op == ">>";
    if (!shift && op != "/" && op != "%") return false;
    std::optional<std::uint64_t> right = constant_value(tree_, n.right);
    if (shift) {
      if (!right) throw statement_error{"a shift by a count that is not a number, which NASM takes modulo 64"};
      if (*right <= 63) return false;
      if (!constant_value(tree_, n.left)) {
        throw statement_error{"a shift of a name by " + std::to_string(static_cast<std::int64_t>(*right)) +
                              ", which gas makes 0 and NASM takes modulo 64"};
      }
      out_ += '0';
      return true;
    }
    if (!right) return false;
    if (*right == 0) throw statement_error{"a division by zero"};
    std::optional<std::uint64_t> left = constant_value(tree_, n.left);
    if (left && *left == std::uint64_t{1} << 63 && *right == ~std::uint64_t{0}) {
      throw statement_error{"a quotient that does not fit in 64 bits"};
    }
    return false;
  }

  void write_infix(const node& n) {
    const infix_operator& op = *n.infix;
    if (write_edge(n)) return;
    if (op.gas_true_is_minus_one) out_ += "-(";
    write_grouped(n.left, nasm_level(tree_.at(n.left)) < op.nasm_level);
    out_.append(op.nasm);
    if (op.complements_right) {
      out_ += '~';
      write_grouped(n.right, nasm_level(tree_.at(n.right)) < NASM_UNARY_LEVEL);
    } else {
      write_grouped(n.right, nasm_level(tree_.at(n.right)) <= op.nasm_level);
    }
    if (op.gas_true_is_minus_one) out_ += ')';
  }

  const parser& tree_;
  nasm_text& out_;
};

std::string_view without_sign(std::string_view text) { return text.front() == '-' ? text.substr(1) : text; }

// A decimal number without the leading 0 that makes gas read octal.
bool is_plain_decimal(std::string_view text) {
  return !text.empty() && (text[0] != '0' || text.size() == 1) && (bits_of_all(text) & DIGIT) != 0;
}

// A name the parser would write as it is: not "." nor the GOT's, which it
// writes otherwise, and no '@' word.
bool is_plain_name(std::string_view text) {
  return !text.empty() && is_symbol_start(text[0]) && (bits_of_all(text) & SYMBOL_CHAR) != 0 && text != "." &&
         text != GOT_SYMBOL;
}

void append_used_name(std::string_view name, statement_context& ctx, nasm_text& out) {
  ctx.note_use(name);
  append_valued_name(name, ctx.value_instance(name), out);
}

// "name+4", ".Ltmp1-.Ltmp0", "16+name" (GCC's vtable address points): a name
// and a decimal offset or a second name, as the parser would write them
// (neither side needs parentheses, in a sum or alone).
// Gives the name when the other term is a number, so that the caller knows
// the one symbol the sum refers to.
bool append_name_and_term(std::string_view text, statement_context& ctx, nasm_text& out, std::string_view& sole_name) {
  // The first character that no name has must be the sign.
  std::size_t sign = 0;
  while (sign < text.size() && is_symbol_char(text[sign])) ++sign;
  if (sign == text.size() || (text[sign] != '+' && text[sign] != '-')) return false;
  std::string_view name = text.substr(0, sign);
  std::string_view term = text.substr(sign + 1);
  if (text[sign] == '+' && is_plain_decimal(name) && is_plain_name(term)) {
    out.append(name);
    out += '+';
    append_used_name(term, ctx, out);
    sole_name = term;
    return true;
  }
  if (!is_plain_name(name)) return false;
  bool offset = is_plain_decimal(term);
  if (!offset && !is_plain_name(term)) return false;
  append_used_name(name, ctx, out);
  out += text[sign];
  if (offset) {
    out.append(term);
    sole_name = name;
    return true;
  }
  append_used_name(term, ctx, out);
  return true;
}

// The most common expressions, which append_expression writes without the
// parser, as the parser would write them.
enum class term_shape : std::uint8_t {
  as_written,   // a decimal number, or a negated one
  hexadecimal,  // 0x or 0X and hexadecimal digits
  name,         // a name the parser would write as it is
  other,
};

// One scan of the text (and one of the digits after a 0x), and no calls: the
// shape decides what to append.
term_shape shape_of(std::string_view text) {
  if (text.empty()) return term_shape::other;
  char first = text[0];
  if (first == '-') return is_plain_decimal(text.substr(1)) ? term_shape::as_written : term_shape::other;
  std::uint8_t bits = bits_of_all(text);
  if (is_digit(first)) {
    if ((bits & DIGIT) != 0 && (first != '0' || text.size() == 1)) return term_shape::as_written;
    bool hexadecimal = text.size() >= 3 && first == '0' && (text[1] == 'x' || text[1] == 'X') &&
                       (bits_of_all(text.substr(2)) & HEX_DIGIT) != 0;
    return hexadecimal ? term_shape::hexadecimal : term_shape::other;
  }
  bool name = is_symbol_start(first) && (bits & SYMBOL_CHAR) != 0 && text != "." && text != GOT_SYMBOL;
  return name ? term_shape::name : term_shape::other;
}

// Out of line, so that the common expressions above do not pay for the
// parser's frame.
[[gnu::noinline]] void append_parsed_expression(std::string_view gas_expression, statement_context& ctx,
                                                nasm_text& out, expression_place place) {
  parser tree(gas_expression, ctx, place);
  int root = tree.parse_all();
  writer text(tree, out);
  bool grouped = place == expression_place::sum_term && nasm_level(tree.at(root)) < NASM_SUM_LEVEL;
  text.write_grouped(root, grouped);
  out.append(tree.relocation_suffix());
}

}  // namespace

std::optional<std::int64_t> absolute_value(std::string_view gas_expression, statement_context& ctx) {
  if (std::optional<std::int64_t> plain = plain_integer(gas_expression)) return plain;
  parser tree(gas_expression, ctx, expression_place::alone);
  std::optional<std::uint64_t> value = constant_value(tree, tree.parse_all());
  if (!value) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

std::string_view append_expression(std::string_view gas_expression, statement_context& ctx, nasm_text& out,
                                   expression_place place) {
  switch (shape_of(gas_expression)) {
    case term_shape::as_written:
      // Twenty digits may pass 64 bits.
      if (gas_expression.size() >= 20 && !number_value(without_sign(gas_expression))) refuse_wide_number(gas_expression);
      out.append(gas_expression);
      return {};
    case term_shape::hexadecimal:
      if (gas_expression.size() > 18 && !number_value(gas_expression)) refuse_wide_number(gas_expression);
      out += "0x";
      out.append(gas_expression.substr(2));
      return {};
    case term_shape::name:
      append_used_name(gas_expression, ctx, out);
      return gas_expression;
    case term_shape::other:
      break;
  }
  std::string_view sole_name;
  if (append_name_and_term(gas_expression, ctx, out, sole_name)) return sole_name;
  append_parsed_expression(gas_expression, ctx, out, place);
  return {};
}

}  // namespace quorvex::modern
