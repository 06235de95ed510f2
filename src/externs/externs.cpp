#include "externs/externs.hpp"

#include <fcntl.h>

#include <sys/stat.h>

#include <new>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "base/fatal.hpp"
#include "base/file_handle.hpp"
#include "base/settings.hpp"
#include "externs/assembler.hpp"
#include "externs/jump_repair.hpp"

namespace quorvex {

std::vector<std::string> extern_names;
int extern_count = 0;
int extern_capacity = EXTERN_START_CAPACITY;
int pass_count = 0;

namespace {

// The names of extern_names again, for a lookup that does not scan the list
// and, through string_view keys, makes no copy of the name it looks for. Like
// the comparison of C strings they replace, they end at a NUL.
struct name_hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
std::unordered_set<std::string, name_hash, std::equal_to<>> declared_set;

constexpr char NASM_OPEN_QUOTE = '`';
constexpr char NASM_CLOSE_QUOTE = '\'';

void warn_memory() { std::fputs("WARNING: Not enough memory!\n", msg_stream); }

bool is_white(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The next run of characters that are not white space, read whole whatever
// its length. False when the listing holds no more words.
bool read_word(source& listing, std::string& word) {
  word.clear();
  int c = listing.get();
  while (c != END_OF_INPUT && is_white(c)) c = listing.get();
  for (; c != END_OF_INPUT && !is_white(c); c = listing.get()) word.push_back(static_cast<char>(c));
  return !word.empty();
}

// Room for capacity names; without the memory the list takes no more names.
bool reserve_names(int capacity) {
  try {
    extern_names.reserve(static_cast<std::size_t>(capacity));
  } catch (const std::bad_alloc&) {
    warn_memory();
    extern_capacity = EXTERN_LIST_EXHAUSTED;
    return false;
  }
  return true;
}

void make_list() {
  if (extern_capacity != EXTERN_LIST_EXHAUSTED) reserve_names(extern_capacity);
}

void release_list() {
  extern_names.clear();
  extern_names.shrink_to_fit();
  declared_set.clear();
  declared_set.rehash(0);
  extern_count = 0;
}

// The list grows one entry before it is full: at a capacity of 2000 it holds
// 1999 names, and the 2000th makes room for 1000 more.
bool make_room() {
  if (extern_capacity == EXTERN_LIST_EXHAUSTED) return false;
  if (extern_count + 1 < extern_capacity) return true;
  if (!reserve_names(extern_capacity + EXTERN_CAPACITY_STEP)) return false;
  extern_capacity += EXTERN_CAPACITY_STEP;
  return true;
}

void record_extern(const std::string& name) {
  if (!make_room()) return;
  try {
    declared_set.insert(name.c_str());
  } catch (const std::bad_alloc&) {
    warn_memory();
    return;
  }
  try {
    extern_names.push_back(name);
  } catch (const std::bad_alloc&) {
    declared_set.erase(name.c_str());
    warn_memory();
    return;
  }
  ++extern_count;
}

void write_declaration(sink& out, const std::string& name) {
  out.write(tasm_mode ? "extrn " : "extern ");
  out.write(name.data(), name.size());
  out.write(tasm_mode ? ":near\n" : "\n");
}

// NASM quotes the name as `name'; false when the word is not quoted so.
bool unquote_nasm_name(std::string& word) {
  if (word.size() < 2 || word.front() != NASM_OPEN_QUOTE || word.back() != NASM_CLOSE_QUOTE) return false;
  word.pop_back();
  word.erase(0, 1);
  return true;
}

bool listing_exists() {
  struct stat info {};
  return lstat(LISTING_FILE, &info) == 0;
}

}  // namespace

void reset_externs() {
  release_list();
  extern_capacity = EXTERN_START_CAPACITY;
  pass_count = 0;
}

int is_declared_extern(const char* name) { return declared_set.contains(std::string_view(name)) ? 1 : 0; }

listing_summary scan_listing(source& listing, sink& out) {
  listing_summary summary;
  std::string word;
  std::string name;
  make_list();
  while (read_word(listing, word)) {
    const std::string* current = &word;
    if (word.starts_with("symbol")) {
      // A listing that ends right after "symbol" reports no name.
      if (!read_word(listing, name)) break;
      if (!tasm_mode && !unquote_nasm_name(name)) continue;
      if (!name.empty() && !is_declared_extern(name.c_str())) {
        write_declaration(out, name);
        record_extern(name);
        ++summary.declared;
      }
      current = &name;
    }
    if (*current == "Too") summary.another_pass = 1;
    if (*current == "short" && read_word(listing, word) && word == "jump") summary.short_jump = 1;
  }
  release_list();
  return summary;
}

int do_externs(std::FILE* output, pass_report* report, const char* output_name) {
  sink out(output, output_name);
  write_header(out);
  run_assembler();

  // A listing that the command removed reads as an empty one.
  file_handle listing_file(listing_exists() ? open_work_file(LISTING_FILE, O_RDONLY, "r") : nullptr);
  std::optional<source> listing;
  if (listing_file) {
    listing.emplace(listing_file.get(), LISTING_FILE);
  } else {
    listing.emplace("", 0);
  }
  debug_msg(1, "scanning summary for externs\n");
  listing_summary summary = scan_listing(*listing, out);
  listing->rewind();
  out.put('\n');
  debug_msg(1, "Done scanning.\n");

  file_handle work(open_work_file(WORK_FILE, O_RDONLY, "r"));
  source work_in(work.get(), WORK_FILE);
  int repaired = copy_with_repair(work_in, out, pass_count != 0, summary.short_jump ? &*listing : nullptr);
  out.flush();
  ++pass_count;

  if (report != nullptr) *report = {summary.another_pass, summary.declared, repaired};
  return summary.another_pass;
}

}  // namespace quorvex
