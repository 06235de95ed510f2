/*
 * Writes a line's gas comments as NASM comments: each is first cut at its end, and what is left,
 * if anything, is copied in runs between control characters.
 */
#include "modern/text/comment_text.hpp"

namespace quorvex::modern {

namespace {

bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }

// The comment without the blanks (and control characters) at its end.
std::string_view without_trailing_blanks(std::string_view comment) {
  while (!comment.empty() && (comment.back() == ' ' || is_control(comment.back()))) comment.remove_suffix(1);
  return comment;
}

void append_comment(std::string_view comment, nasm_text& out) {
  std::size_t start = 0;
  for (std::size_t at = 0; at < comment.size(); ++at) {
    // A tab inside the text is kept, though one at the end was cut; "a\x01b" goes out as "a", a
    // blank, "b".
    if (comment[at] == '\t' || !is_control(comment[at])) continue;
    out.append(comment.substr(start, at - start));
    out += ' ';
    start = at + 1;
  }
  out.append(comment.substr(start));
}

}  // namespace

bool append_comments(std::span<const std::string_view> comments, bool after_text, nasm_text& out) {
  bool wrote = false;
  for (std::string_view comment : comments) {
    comment = without_trailing_blanks(comment);
    if (comment.empty()) continue;
    out.append(after_text || wrote ? " ;" : ";");
    append_comment(comment, out);
    wrote = true;
  }
  // However many empty comments stand on a line of their own, they give one ';' together.
  if (!wrote && !after_text && !comments.empty()) {
    out += ';';
    wrote = true;
  }
  return wrote;
}

}  // namespace quorvex::modern
