/*
 * Reports the shared counters, typeinfo and function address as this object sees them, so that
 * main can compare them with its own.
 */
#include <algorithm>

#include "shapes.hpp"

namespace {

struct Announcer {
  const char* who;
  explicit Announcer(const char* name) : who(name) { std::printf("construct %s\n", who); }
  ~Announcer() { std::printf("destroy %s\n", who); }
};
Announcer util_global("util-global");

}  // namespace

// Takes the vector by value, so the caller's order is unchanged.
std::vector<Shape*> sorted_by_area(std::vector<Shape*> shapes) {
  std::sort(shapes.begin(), shapes.end(), [](const Shape* a, const Shape* b) { return a->area() < b->area(); });
  // Uses up one id, and its destructor takes the instance count back down on return.
  Square extra(1);  // a Square built in a second file
  std::printf("util built %s\n", extra.describe().c_str());
  return shapes;
}

const std::type_info& util_square_type() { return typeid(Square); }

int (*util_next_id_address())() { return &next_id; }

int util_circles() { return Counter<Circle>::count; }
