/*
 * Computes a gas constant expression by recursive descent, with one cursor, at_, shared by the
 * levels and moved only forward. Control runs from whole through lowest, low, intermediate and
 * high, each binding tighter than the one before, to prefixed and operand; a parenthesis leads
 * from operand back to lowest. A missing value travels up as nullopt, and whole also refuses text
 * left over. Since nothing rewinds the cursor, an evaluator serves for one expression, and
 * absolute_value makes a new one for each call.
 */
#include "modern/expansion/absolute_value.hpp"

#include <limits>

#include "modern/text/gas_characters.hpp"

namespace quorvex::modern {

namespace {

// A recursive descent over the text; each level returns nullopt once a part
// has no value, and the caller gives up.
class evaluator {
 public:
  evaluator(std::string_view text, const absolute_names& names) : text_(text), names_(names) {}

  // The end test comes after the descent because the levels simply stop at text they do not know:
  // in "1 2" the cursor rests on the 2, and the result is nullopt instead of 1.
  std::optional<std::int64_t> whole() {
    std::optional<std::int64_t> value = lowest();
    skip_blanks();
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  using value = std::optional<std::int64_t>;
  static constexpr int MAX_DEPTH = 200;  // prefixes and parentheses, so that no input runs the stack out

  static std::int64_t wrap(std::uint64_t v) { return static_cast<std::int64_t>(v); }
  // Arithmetic goes through unsigned values because signed overflow is undefined in C++, while
  // unsigned sums wrap modulo 2**64.
  static std::uint64_t bits(std::int64_t v) { return static_cast<std::uint64_t>(v); }
  // Comparisons give all bits set for true, unlike &&, || and the prefix !, which give 1.
  static std::int64_t truth(bool b) { return b ? -1 : 0; }

  void skip_blanks() {
    while (at_ < text_.size() && is_blank(text_[at_])) ++at_;
  }
  // Takes op if the text goes on with it (and not with a longer operator it starts).
  bool take(std::string_view op, std::string_view not_before = {}) {
    skip_blanks();
    if (text_.substr(at_, op.size()) != op) return false;
    // The refusal leaves the longer operator to another level: intermediate must not take the
    // first bar of "a||b", which belongs to lowest, nor the "!" of "a!=b", which belongs to low.
    if (at_ + op.size() < text_.size() && not_before.find(text_[at_ + op.size()]) != std::string_view::npos) return false;
    at_ += op.size();
    return true;
  }

  // Both operators share one level and group from the left, so "1||0&&0" is (1||0)&&0, which is 0.
  // The right side is read in every case, and "0&&x" has no value when x has none.
  value lowest() {
    value left = low();
    for (;;) {
      if (take("&&")) {
        value right = low();
        if (!left || !right) return std::nullopt;
        left = (*left != 0 && *right != 0) ? 1 : 0;
      } else if (take("||")) {
        value right = low();
        if (!left || !right) return std::nullopt;
        left = (*left != 0 || *right != 0) ? 1 : 0;
      } else {
        return left;
      }
    }
  }

  // Sums and comparisons share this level from left to right: "1+2==3+1" becomes 3==3, which is
  // -1, and then -1+1, which is 0. Longer operators are tried first, or "<=" would be taken as
  // "<".
  value low() {
    value left = intermediate();
    for (;;) {
      enum { add, subtract, equal, unequal, less, greater, at_least, at_most } op;
      if (take("==")) op = equal;
      else if (take("!=") || take("<>")) op = unequal;
      else if (take("<=")) op = at_most;
      else if (take(">=")) op = at_least;
      else if (take("<", "<")) op = less;
      else if (take(">", ">")) op = greater;
      else if (take("+")) op = add;
      else if (take("-")) op = subtract;
      else return left;
      value right = intermediate();
      if (!left || !right) return std::nullopt;
      std::int64_t l = *left;
      std::int64_t r = *right;
      switch (op) {
        case add: left = wrap(bits(l) + bits(r)); break;
        case subtract: left = wrap(bits(l) - bits(r)); break;
        case equal: left = truth(l == r); break;
        case unequal: left = truth(l != r); break;
        case less: left = truth(l < r); break;
        case greater: left = truth(l > r); break;
        case at_least: left = truth(l >= r); break;
        case at_most: left = truth(l <= r); break;
      }
    }
  }

  // These bind tighter than + here, unlike in C: "6&3+1" is (6&3)+1, which is 3. The infix "!" is
  // "or not", so "0!1" gives 0|~1, which is -2.
  value intermediate() {
    value left = high();
    for (;;) {
      char op = 0;
      if (take("|", "|")) op = '|';
      else if (take("&", "&")) op = '&';
      else if (take("^")) op = '^';
      else if (take("!", "=")) op = '!';
      else return left;
      value right = high();
      if (!left || !right) return std::nullopt;
      std::uint64_t l = bits(*left);
      std::uint64_t r = bits(*right);
      left = wrap(op == '|' ? l | r : op == '&' ? l & r : op == '^' ? l ^ r : l | ~r);
    }
  }

  value high() {
    value left = prefixed();
    for (;;) {
      char op = 0;
      if (take("*")) op = '*';
      else if (take("/")) op = '/';
      else if (take("%")) op = '%';
      else if (take("<<")) op = '<';
      else if (take(">>")) op = '>';
      else return left;
      value right = prefixed();
      if (!left || !right) return std::nullopt;
      std::int64_t l = *left;
      std::int64_t r = *right;
      switch (op) {
        case '*': left = wrap(bits(l) * bits(r)); break;
        case '/':
        case '%':
          if (r == 0) return std::nullopt;
          // The quotient 2**63 does not fit and the division would be undefined in C++, so the
          // wrapped results are written out: the least value itself, and remainder 0.
          if (l == std::numeric_limits<std::int64_t>::min() && r == -1) {
            left = op == '/' ? l : 0;
          } else {
            left = op == '/' ? l / r : l % r;
          }
          break;
        // A shift by the width or more leaves no bit, whatever the host does.
        case '<': left = bits(r) >= 64 ? 0 : wrap(bits(l) << r); break;
        // The shift works on the unsigned bits and brings in zeros, so "-1>>60" is 15. A negative
        // count turns into a huge unsigned one and gives 0.
        default: left = bits(r) >= 64 ? 0 : wrap(bits(l) >> r); break;
      }
    }
  }

  // One count of depth for prefixes and parentheses alike.
  value prefixed() {
    // Each nested operand passes through here, whether after a prefix or inside a parenthesis, so
    // this one check bounds the whole recursion.
    if (depth_ >= MAX_DEPTH) return std::nullopt;
    ++depth_;
    value v = operand();
    --depth_;
    return v;
  }

  value operand() {
    skip_blanks();
    if (at_ == text_.size()) return std::nullopt;
    char c = text_[at_];
    if (c == '-' || c == '~' || c == '!' || c == '+') {
      ++at_;
      value v = prefixed();
      if (!v) return std::nullopt;
      if (c == '-') return wrap(0 - bits(*v));
      if (c == '~') return wrap(~bits(*v));
      if (c == '!') return *v == 0 ? 1 : 0;
      return v;
    }
    if (c == '(') {
      ++at_;
      value v = lowest();
      if (!take(")")) return std::nullopt;
      return v;
    }
    if (c == '\'') return character();
    if (is_digit(c)) return number();
    return name();
  }

  // The constant is a quote and one character or escape, with no closing quote taken: "'a" gives
  // 97.
  value character() {
    ++at_;
    if (at_ >= text_.size()) return std::nullopt;
    char c = text_[at_++];
    if (c != '\\') return static_cast<unsigned char>(c);
    if (at_ >= text_.size()) return std::nullopt;
    char e = text_[at_++];
    switch (e) {
      case 'n': return '\n';
      case 't': return '\t';
      case 'r': return '\r';
      case 'b': return '\b';
      case 'f': return '\f';
      case '0': return 0;
      default: return static_cast<unsigned char>(e);
    }
  }

  value number() {
    // The whole run of symbol characters is taken first, so that "1f" fails as one word instead of
    // giving 1 with an "f" left behind.
    std::size_t start = at_;
    while (at_ < text_.size() && is_symbol_char(text_[at_])) ++at_;
    std::string_view digits = text_.substr(start, at_ - start);
    std::uint64_t base = 10;
    // A lone "0" stays decimal. "0x1f" gives 31 and "017" gives 15, while "09" has no value, as 9
    // is no octal digit; "0b" is left without digits and has none either.
    if (digits.size() > 1 && digits[0] == '0') {
      char mark = static_cast<char>(digits[1] | 0x20);
      if (mark == 'x' || mark == 'b') {
        base = mark == 'x' ? 16 : 2;
        digits.remove_prefix(2);
        if (digits.empty()) return std::nullopt;
      } else {
        base = 8;
        digits.remove_prefix(1);
      }
    }
    std::uint64_t v = 0;
    for (char d : digits) {
      std::uint64_t digit = 0;
      if (is_digit(d)) digit = static_cast<std::uint64_t>(d - '0');
      else if ((d | 0x20) >= 'a' && (d | 0x20) <= 'f') digit = static_cast<std::uint64_t>((d | 0x20) - 'a' + 10);
      else return std::nullopt;  // a local label reference (1b, 2f) or junk: no value here
      if (digit >= base) return std::nullopt;
      // Large numbers wrap modulo 2**64, so 0xffffffffffffffff comes out as -1.
      v = v * base + digit;
    }
    return wrap(v);
  }

  value name() {
    std::size_t start = at_;
    while (at_ < text_.size() && is_symbol_char(text_[at_])) ++at_;
    // An empty run means the character starts no operand at all, such as the ")" in "()".
    if (at_ == start) return std::nullopt;
    auto found = names_.find(std::string(text_.substr(start, at_ - start)));
    if (found == names_.end()) return std::nullopt;
    return found->second;
  }

  std::string_view text_;
  // Held by reference, so the map must outlive the evaluator.
  const absolute_names& names_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace

std::optional<std::int64_t> absolute_value(std::string_view text, const absolute_names& names) {
  return evaluator(text, names).whole();
}

}  // namespace quorvex::modern
