/*
 * Builds shapes through the factory in another file, then prints evidence that the program's
 * objects share one id counter, one instance count and one typeinfo for Square. It owns the shapes
 * that make_shape returns; sorted_by_area only reorders a copy of the pointers, so the original
 * vector is used for the casts and the final deletes. Calls into C and a sum template instantiated
 * for two types follow.
 */
#include <functional>
#include <iostream>
#include <map>

#include "shapes.hpp"

static int twice(int value) { return value * 2; }

int main() {
  // Prints 101102: the priority 101 constructor stores 101, then the next computes 101 * 1000 +
  // 102.
  std::printf("c constructors: %d\n", c_constructed);
  std::vector<Shape*> shapes;
  for (const char* kind : {"circle", "rect", "square", "circle", "hexagon"}) {
    // The size grows with the shapes kept so far, giving 2, 3, 4 and 5; the hexagon yields null
    // and is not stored.
    Shape* made = make_shape(kind, static_cast<int>(shapes.size()) + 2);
    if (made != nullptr) shapes.push_back(made);
  }
  for (Shape* s : sorted_by_area(shapes)) std::cout << s->describe() << '\n';
  std::cout << "Counter<Shape>::count " << Counter<Shape>::count << ", circles " << util_circles() << '\n';

  int squares = 0;
  for (Shape* s : shapes) {
    if (dynamic_cast<Square*>(s) != nullptr) ++squares;
    // This cast also succeeds for a Square, which derives from Rect, so both names are printed.
    if (dynamic_cast<Rect*>(s) != nullptr) std::cout << "a rect: " << s->name() << '\n';
  }
  std::cout << "squares " << squares << '\n';

  Square here(3);
  const std::type_info& there = util_square_type();
  std::cout << "typeid same: " << (typeid(here) == there) << ' ' << (&typeid(here) == &there) << ' '
            << (&typeid(Square) == &there) << '\n';
  std::cout << "next_id address same: " << (util_next_id_address() == &next_id) << '\n';
  // Three routes to one counter: the tracker took 1, the four shapes, extra and here took 2 to 7,
  // so these are 8, 9 and 10.
  int a = next_id(), b = shapes_next_id(), c = util_next_id_address()();
  std::cout << "ids " << a << ' ' << b << ' ' << c << " tracker #" << shared_tracker.built << '\n';

  std::map<std::string, int> seen;
  for (const char* kind : {"circle", "rect", "square", "hexagon"}) seen[kind] = registry_count(kind);
  for (const auto& [kind, count] : seen) std::cout << kind << '=' << count << ' ';
  std::cout << '\n';

  int offset = 5;
  std::function<int(int)> add = [offset](int v) { return v + offset; };
  // Holds 6, 7 and 41, the last being twice(20) plus the 1 that c_apply adds; the sum is 54.
  std::vector<int> values{add(1), add(2), c_apply(twice, 20)};
  std::cout << "sum " << sum_all(values) << " of " << values.size() << '\n';
  std::cout << "sum of strings " << sum_all(std::vector<std::string>{"a", "b", "c"}) << '\n';

  for (Shape* s : shapes) delete s;
  // Prints 1, because here is still alive.
  std::cout << "Counter<Shape>::count after " << Counter<Shape>::count << '\n';
  return squares + 40;
}
