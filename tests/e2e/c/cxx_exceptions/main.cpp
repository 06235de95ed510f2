/*
 * Throws exceptions across files, through recursion and through a C function, and prints what each
 * handler receives. Every throw is caught within main, so the program goes on to the cleanup count
 * and returns 0.
 */
#include <iostream>

#include "errors.hpp"

static int throwing_callback(int value) {
  if (value > 3) throw ShapeError("callback " + std::to_string(value), value);
  return value;
}

int main() {
  try {
    std::cout << "area " << checked_area("square", 3) << '\n';
    std::cout << "area " << checked_area("hexagon", 3) << '\n';
  } catch (const std::runtime_error& error) {
    // The handler names the base class, yet what() still gives the ShapeError's text.
    std::cout << "caught " << error.what() << '\n';
  }
  try {
    unwind_through(0);
  } catch (const ShapeError& error) {
    std::cout << "caught " << error.what() << " code " << error.code << '\n';
  }
  std::cout << "c_apply(2) = " << c_apply(throwing_callback, 2) << '\n';
  try {
    c_apply(throwing_callback, 5);
  } catch (const ShapeError& error) {
    std::cout << "caught through C: " << error.what() << '\n';
  }
  try {
    try {
      throw 42;
    } catch (...) {
      std::cout << "rethrowing\n";
      // A bare throw passes on the same int, which the outer handler catches as 42.
      throw;
    }
  } catch (int value) {
    std::cout << "caught int " << value << '\n';
  }
  // Prints 2: one cleanup from the normal return and one from the unwinding.
  std::cout << "C cleanups: " << c_cleanups << '\n';
  return 0;
}
