// What the files of this C++ program share: everything here that an object
// builds is a COMDAT copy in each object that uses it, and the program must
// see one of each: one static local, one template member, one inline
// variable, one typeinfo, one address for an inline function.
#ifndef SHAPES_HPP
#define SHAPES_HPP

#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

// An inline function with a static local: one counter for the program.
inline int next_id() {
  static int id = 0;
  return ++id;
}

// A template's static member, zero-initialised: one for each T.
template <class T>
struct Counter {
  static int count;
};
template <class T>
int Counter<T>::count;

// An inline variable with a constructor that runs once, before main.
struct Tracker {
  int built;
  Tracker() : built(next_id()) { std::printf("construct inline tracker #%d\n", built); }
  ~Tracker() { std::printf("destroy inline tracker #%d\n", built); }
};
inline Tracker shared_tracker;

template <class T>
T sum_all(const std::vector<T>& values) {
  T total{};
  for (const T& v : values) total += v;
  return total;
}

// Every class inline: each file that builds one makes its vtable and typeinfo.
struct Shape {
  int id;
  Shape() : id(next_id()) { ++Counter<Shape>::count; }
  virtual ~Shape() { --Counter<Shape>::count; }
  virtual double area() const = 0;
  virtual std::string name() const { return "shape"; }
  std::string describe() const { return "[" + name() + "#" + std::to_string(id) + "] area=" + std::to_string(static_cast<int>(area())); }
};

struct Circle : Shape {
  int r;
  explicit Circle(int radius) : r(radius) { ++Counter<Circle>::count; }
  double area() const override { return 3 * r * r; }
  std::string name() const override { return "circle"; }
};

struct Rect : Shape {
  int w, h;
  Rect(int width, int height) : w(width), h(height) {}
  double area() const override { return w * h; }
  std::string name() const override { return "rect"; }
};

struct Square : Rect {
  explicit Square(int side) : Rect(side, side) {}
  std::string name() const override { return "square"; }
};

// shapes.cpp
Shape* make_shape(const std::string& kind, int size);
int registry_count(const std::string& kind);
int shapes_next_id();
// util.cpp
std::vector<Shape*> sorted_by_area(std::vector<Shape*> shapes);
const std::type_info& util_square_type();
int (*util_next_id_address())();
int util_circles();
extern "C" int c_apply(int (*callback)(int), int value);
extern "C" int c_constructed;

#endif
