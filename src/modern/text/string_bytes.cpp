#include "modern/text/string_bytes.hpp"

namespace quorvex::modern {

namespace {

// Escapes that stand for one byte: the letter after '\' and the byte.
struct simple_escape {
  char letter;
  unsigned char byte;
};

inline constexpr simple_escape SIMPLE_ESCAPES[] = {
    {'b', 8}, {'f', 12}, {'n', 10}, {'r', 13}, {'t', 9}, {'v', 11}, {'\\', '\\'}, {'"', '"'},
};

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Writes bytes as NASM data items, keeping a quoted run open while it can.
class byte_writer {
 public:
  explicit byte_writer(nasm_text& out) : out_(out) {}
  ~byte_writer() { close_run(); }
  byte_writer(const byte_writer&) = delete;
  byte_writer& operator=(const byte_writer&) = delete;

  void add(unsigned char byte) {
    // NASM's double quotes take no escapes: every printable byte but '"' stands as it is.
    bool plain = byte >= 0x20 && byte < 0x7f && byte != '"';
    if (plain) {
      if (!in_run_) {
        separate();
        out_ += '"';
        in_run_ = true;
      }
      out_ += static_cast<char>(byte);
      return;
    }
    close_run();
    separate();
    out_ += std::to_string(byte);
  }

 private:
  void separate() {
    if (any_) out_ += ", ";
    any_ = true;
  }
  void close_run() {
    if (in_run_) out_ += '"';
    in_run_ = false;
  }

  nasm_text& out_;
  bool any_ = false;
  bool in_run_ = false;
};

}  // namespace

bool append_string_bytes(std::string_view literal, bool terminated, nasm_text& out) {
  if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') return false;
  std::string_view body = literal.substr(1, literal.size() - 2);
  byte_writer bytes(out);
  for (std::size_t at = 0; at < body.size();) {
    char c = body[at++];
    if (c != '\\' || at == body.size()) {
      bytes.add(static_cast<unsigned char>(c));
      continue;
    }
    char e = body[at++];
    if (e >= '0' && e <= '9') {
      // As gas reads it: up to three digits, each worth eight times the last
      // (8 and 9 too), the low byte kept.
      unsigned value = static_cast<unsigned>(e - '0');
      for (int more = 0; more < 2 && at < body.size() && body[at] >= '0' && body[at] <= '9'; ++more) {
        value = value * 8 + static_cast<unsigned>(body[at++] - '0');
      }
      bytes.add(static_cast<unsigned char>(value & 0xff));
      continue;
    }
    if (e == 'x' || e == 'X') {
      // Every hex digit that follows, the low byte kept.
      unsigned value = 0;
      while (at < body.size() && hex_value(body[at]) >= 0) value = value * 16 + static_cast<unsigned>(hex_value(body[at++]));
      bytes.add(static_cast<unsigned char>(value & 0xff));
      continue;
    }
    unsigned char byte = static_cast<unsigned char>(e);  // gas keeps an unknown escape's character
    for (const simple_escape& escape : SIMPLE_ESCAPES) {
      if (escape.letter == e) byte = escape.byte;
    }
    bytes.add(byte);
  }
  if (terminated) bytes.add(0);
  return true;
}

}  // namespace quorvex::modern
