/*
 * Creates shapes by kind name and tallies the requests in a map private to this file. The caller
 * owns each shape returned and must delete it.
 */
#include <map>

#include "shapes.hpp"

namespace {

// A global with a constructor and a destructor (__cxa_atexit).
struct Announcer {
  const char* who;
  explicit Announcer(const char* name) : who(name) { std::printf("construct %s\n", who); }
  ~Announcer() { std::printf("destroy %s\n", who); }
};
Announcer shapes_global("shapes-global");

// The map is built on the first call, so it is ready whenever a caller needs it.
std::map<std::string, int>& registry() {
  static std::map<std::string, int> made;  // a guarded static local
  return made;
}

}  // namespace

Shape* make_shape(const std::string& kind, int size) {
  // Counted before the kind is checked, so a refused hexagon is tallied too.
  ++registry()[kind];
  if (kind == "circle") return new Circle(size);
  if (kind == "square") return new Square(size);
  if (kind == "rect") return new Rect(size, size + 1);
  return nullptr;
}

int registry_count(const std::string& kind) {
  // Using find avoids adding an entry for a kind that was never requested.
  auto found = registry().find(kind);
  return found == registry().end() ? 0 : found->second;
}

int shapes_next_id() { return next_id(); }
