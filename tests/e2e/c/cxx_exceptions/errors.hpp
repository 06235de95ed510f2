// Exceptions across the files of a C++ program and through a C function.
#ifndef ERRORS_HPP
#define ERRORS_HPP

#include <stdexcept>
#include <string>

// Inline: its vtable and typeinfo are COMDAT copies in each file that throws or catches it.
struct ShapeError : std::runtime_error {
  int code;
  ShapeError(const std::string& what, int error_code) : std::runtime_error(what), code(error_code) {}
};

int checked_area(const std::string& kind, int size);  // thrower.cpp: throws ShapeError
int unwind_through(int depth);                        // thrower.cpp: destructors on the way out
extern "C" int c_apply(int (*callback)(int), int value);
extern "C" int c_cleanups;

#endif
